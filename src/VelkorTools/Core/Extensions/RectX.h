#pragma once
// Random points around a rectangle.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace VelkorTools::Core::Extensions {

class RectX {
 public:
  // (rect.x, rect.y) plus a uniform offset in [-width/2, width/2] x [-height/2, height/2], x drawn first:
  // a point in a rectangle of the same size centred on the rectangle's minimum corner.
  static engine::Vector2 GetRandomPosition(const engine::Rect& rect);
};

}  // namespace VelkorTools::Core::Extensions
