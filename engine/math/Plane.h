#pragma once
// An infinite plane: the points p where Dot(normal, p) + distance == 0. normal is unit length.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  Plane() = default;
  // normal is normalised.
  Plane(const Vector3& normal_, float distance_);
  // Through point, facing along normal (normalised).
  Plane(const Vector3& normal_, const Vector3& point);
  // Through three points; the normal is Cross(b - a, c - a), so clockwise points (seen from the front) face you.
  Plane(const Vector3& a, const Vector3& b, const Vector3& c);

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
  // True on the side the normal points to.
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
  Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
  Plane Flipped() const;
  // True when the ray meets the plane ahead of its origin; enter is the distance along the ray. A parallel
  // ray gives false with enter 0; a plane behind the origin gives false with enter negative.
  bool Raycast(const Ray& ray, float& enter) const;

  bool operator==(const Plane&) const = default;
};

}  // namespace engine
