#pragma once
// The tints of a selectable's states, multiplied onto its target graphic's renderer colour.
#include "engine/math/Color.h"

namespace engine {

template <class T> class TypeBuilder;

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // kept for scene data; the tint applies at once

  static void Describe(TypeBuilder<ColorBlock>& type);
};

}  // namespace engine
