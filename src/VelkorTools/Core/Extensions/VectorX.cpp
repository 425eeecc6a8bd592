/*
 * Treats a Vector2 as an interval running from x to y, either to interpolate within it or to draw
 * from it.
 */
#include "VelkorTools/Core/Extensions/VectorX.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace VelkorTools::Core::Extensions {

float VectorX::Lerp(const engine::Vector2& interval, float value) {
  return interval.x + (interval.y - interval.x) * std::clamp(value, 0.0f, 1.0f);
}

float VectorX::RandomRange(const engine::Vector2& p_range) { return engine::Random::Range(p_range.x, p_range.y); }

}  // namespace VelkorTools::Core::Extensions
