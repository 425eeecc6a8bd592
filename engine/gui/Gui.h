#pragma once
// The immediate-mode interface as game code calls it from a drawer (see ImmediateGui). Rects are in GUI
// coordinates: pixels from the top-left corner of the screen, y downwards, as the engines' GUI measures.
#include <string>

#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"

namespace engine {

class Gui {
 public:
  // Text in the rect, placed by the style's alignment; it may run past the rect. Outside the
  // immediate-mode pass it is refused with an error.
  static void Label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
  // Whether the immediate-mode pass is running (labels are accepted).
  static bool InPass();
};

}  // namespace engine
