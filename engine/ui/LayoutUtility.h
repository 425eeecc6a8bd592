#pragma once
// Reads the layout sizes of a rect from the layout inputs on its object (see LayoutInput): the highest
// priority answer wins, the largest within it; no answer gives 0. The preferred size is never below the
// minimum.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // An enabled layout input on the object asks to be left out of its parent's layout.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
