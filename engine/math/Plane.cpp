/*
 * Builds planes with unit normals and intersects them with rays.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

// distance is not rescaled: normal (0, 2, 0) with -6 means y = 6.
Plane::Plane(const Vector3& normal_, float distance_) : normal(normal_.Normalized()), distance(distance_) {}

// distance reads the normalised member, so normal must stay declared first.
Plane::Plane(const Vector3& normal_, const Vector3& point)
    : normal(normal_.Normalized()), distance(-Vector3::Dot(normal, point)) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

Plane Plane::Flipped() const {
  Plane flipped;
  flipped.normal = -normal;
  flipped.distance = -distance;
  return flipped;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::Dot(ray.direction, normal);
  const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // From height 5 straight down onto y = 0: -5 / -1 = 5.
  enter = toPlane / along;
  return enter > 0.0f;
}

}  // namespace engine
