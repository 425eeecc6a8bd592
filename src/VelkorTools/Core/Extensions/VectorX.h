#pragma once
// Vector component shuffles. In the ToVector3 names the first letter is the axis that receives v.x, the
// second the one that receives v.y; the third axis is 0.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace VelkorTools::Core::Extensions {

class VectorX {
 public:
  static engine::Vector3 WithX(const engine::Vector3& v, float x) { return {x, v.y, v.z}; }
  static engine::Vector3 WithY(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
  static engine::Vector3 WithZ(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
  static engine::Vector2 WithX(const engine::Vector2& v, float x) { return {x, v.y}; }
  static engine::Vector2 WithY(const engine::Vector2& v, float y) { return {v.x, y}; }

  static engine::Vector2 ToVector2XY(const engine::Vector3& v) { return {v.x, v.y}; }
  static engine::Vector2 ToVector2XZ(const engine::Vector3& v) { return {v.x, v.z}; }
  static engine::Vector2 ToVector2YZ(const engine::Vector3& v) { return {v.y, v.z}; }

  static engine::Vector3 ToVector3XY(const engine::Vector2& v) { return {v.x, v.y, 0.0f}; }
  static engine::Vector3 ToVector3YX(const engine::Vector2& v) { return {v.y, v.x, 0.0f}; }
  static engine::Vector3 ToVector3XZ(const engine::Vector2& v) { return {v.x, 0.0f, v.y}; }
  static engine::Vector3 ToVector3ZX(const engine::Vector2& v) { return {v.y, 0.0f, v.x}; }
  static engine::Vector3 ToVector3YZ(const engine::Vector2& v) { return {0.0f, v.x, v.y}; }
  static engine::Vector3 ToVector3ZY(const engine::Vector2& v) { return {0.0f, v.y, v.x}; }

  // interval.x + (interval.y - interval.x) * value, value clamped to [0, 1].
  static float Lerp(const engine::Vector2& interval, float value);
  // Uniform in [p_range.x, p_range.y], both ends included (the engine's float random).
  static float RandomRange(const engine::Vector2& p_range);
};

}  // namespace VelkorTools::Core::Extensions
