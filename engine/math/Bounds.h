#pragma once
// An axis-aligned box given by its center and extents (half its size).
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis

  constexpr Bounds() = default;
  // Takes the full size, as the engines' constructor does; extents become size / 2.
  constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  void SetMin(const Vector3& min) { SetMinMax(min, Max()); }
  void SetMax(const Vector3& max) { SetMinMax(Min(), max); }
  constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  // Faces count as inside.
  bool Contains(const Vector3& point) const;
  // Touching faces count as intersecting.
  bool Intersects(const Bounds& other) const;
  // The point inside (or on) the box nearest to point; point itself when inside.
  Vector3 ClosestPoint(const Vector3& point) const;
  float SqrDistance(const Vector3& point) const;
  // Grows the box to hold point or other.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Grows the size by amount on every axis (extents by half of it).
  void Expand(float amount);
  void Expand(const Vector3& amount);
  // True when the ray meets the box; distance is where it enters (0 when the origin is inside).
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const;

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
