/*
 * Square-root, angle and smoothing code behind the 2D vector. Lengths flow from SqrMagnitude
 * through Magnitude into Normalized, Distance and MoveTowards. Lerp only clamps t before handing
 * over to LerpUnclamped, and SignedAngle only adds a sign to Angle. SmoothDamp has no spring maths
 * of its own: it lifts its arguments into Vector3 and brings the result and the velocity back.
 */
#include "engine/math/Vector2.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorText.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

// Gives (0.6, 0.8) for (3, 4). The length test runs before the division, so a tiny vector never
// gets blown up into an arbitrary direction.
Vector2 Vector2::Normalized() const {
  const float magnitude = Magnitude();
  return magnitude > 1e-5f ? *this / magnitude : Zero();
}

std::string Vector2::ToString() const { return VectorText({x, y}); }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  const Vector2 toTarget = target - current;
  const float distance = toTarget.Magnitude();
  // The zero-distance test guards the division below. A negative step never counts as arriving, so
  // it falls through and moves away from target, except when already there, where no direction
  // exists.
  if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
  return current + toTarget / distance * maxDistanceDelta;
}

// Compares squares, so the root is taken only when v is too long: (6, 8) with limit 5 has 100 > 25
// and becomes (3, 4).
Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  const float sqrMagnitude = v.SqrMagnitude();
  if (sqrMagnitude <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrMagnitude) * maxLength;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the ratio of parallel vectors just past 1, where acos would return NaN.
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // The sign comes from the z part of the cross product: (1, 0) to (0, 1) gives 1 * 1 - 0 * 0 = 1,
  // so +90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// Needs a unit normal; either of its two directions gives the same result. (1, -1) against (0, 1)
// has dot -1 and becomes (1, 1).
Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // The planar case of the 3D spring: z stays zero throughout.
  Vector3 velocity(currentVelocity);
  const Vector3 result =
      Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity, smoothTime, maxSpeed, deltaTime);
  // The 3D call has updated the local velocity; without this copy the caller's spring would lose
  // its motion between steps.
  currentVelocity = Vector2(velocity);
  return Vector2(result);
}

bool Vector2::Approximately(const Vector2& a, const Vector2& b, float maxDistance) {
  return (a - b).SqrMagnitude() <= maxDistance * maxDistance;
}

}  // namespace engine
