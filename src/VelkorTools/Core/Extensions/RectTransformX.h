#pragma once
// Edge insets of a UI rectangle, written through its offsets: left and bottom move the lower-left corner,
// right and top the upper-right one (given as distances inward, hence negated).
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Core::Extensions {

class RectTransformX {
 public:
  static void SetLeft(engine::RectTransform& rt, float left);
  static void SetRight(engine::RectTransform& rt, float right);
  static void SetTop(engine::RectTransform& rt, float top);
  static void SetBottom(engine::RectTransform& rt, float bottom);
};

}  // namespace VelkorTools::Core::Extensions
