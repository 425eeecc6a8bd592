#pragma once
// A half-line from origin along a unit direction.
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length, or zero when built from a (nearly) zero vector

  Ray() = default;
  Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.Normalized()) {}

  // The point distance units along the ray.
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  bool operator==(const Ray&) const = default;
};

}  // namespace engine
