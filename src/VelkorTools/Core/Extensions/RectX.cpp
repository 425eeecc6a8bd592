/*
 * Shifts a rectangle's x and y by up to half its size, in two statements so that x takes the first
 * draw.
 */
#include "VelkorTools/Core/Extensions/RectX.h"

#include "engine/core/Random.h"

namespace VelkorTools::Core::Extensions {

engine::Vector2 RectX::GetRandomPosition(const engine::Rect& rect) {
  const float x = rect.x + engine::Random::Range(-rect.width / 2.0f, rect.width / 2.0f);
  const float y = rect.y + engine::Random::Range(-rect.height / 2.0f, rect.height / 2.0f);
  return {x, y};
}

}  // namespace VelkorTools::Core::Extensions
