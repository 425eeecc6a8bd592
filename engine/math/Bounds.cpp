/*
 * Answers containment, overlap, nearest-point and ray queries on an axis-aligned box, and grows
 * it. The queries derive the min and max corners from center and extents and then work axis by
 * axis, which relies on extents not being negative. Encapsulate rebuilds the box from corners and
 * may move its center, while Expand changes the extents alone.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Mathf.h"

namespace engine {

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
         point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 min = Min(), max = Max();
  const Vector3 otherMin = other.Min(), otherMax = other.Max();
  return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
         min.z <= otherMax.z && max.z >= otherMin.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
          Mathf::Clamp(point.z, min.z, max.z)};
}

// Zero for a point inside or on a face, since the closest point is then the point itself.
float Bounds::SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

void Bounds::Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }

void Bounds::Expand(const Vector3& amount) { extents += amount * 0.5f; }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: intersect the ray's parameter range with each axis' pair of faces.
  const Vector3 min = Min();
  const Vector3 max = Max();
  float enter = -Mathf::Infinity;
  float exit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    // A ray parallel to this pair of faces cannot be divided by its direction: it either misses
    // outright or leaves the range unchanged.
    if (Mathf::Abs(direction) < 1e-12f) {
      if (origin < min[axis] || origin > max[axis]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    float t0 = (min[axis] - origin) / direction;
    float t1 = (max[axis] - origin) / direction;
    // A negative direction reaches the max face first; swapping keeps t0 the entry and t1 the
    // exit.
    if (t0 > t1) {
      const float swap = t0;
      t0 = t1;
      t1 = swap;
    }
    enter = Mathf::Max(enter, t0);
    exit = Mathf::Min(exit, t1);
  }
  // Misses when the box lies behind the origin, or when one axis is left before another is
  // entered.
  if (exit < 0.0f || enter > exit) {
    distance = 0.0f;
    return false;
  }
  // Along +x from x = 0, a box spanning x 2..4 gives 2; from x = 3, enter is -1 and the result 0.
  distance = Mathf::Max(enter, 0.0f);
  return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance = 0.0f;
  return IntersectRay(ray, distance);
}

}  // namespace engine
