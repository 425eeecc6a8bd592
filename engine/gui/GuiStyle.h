#pragma once
// How an immediate-mode label looks: its font size in pixels, text colour and alignment in its rect.
#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct GuiStyle {
  float fontSize = 13.0f;  // pixels; 0 or less uses the default size
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
