/*
 * Length, stepping and angle code for 4D vectors, with w treated as a full fourth component
 * throughout. Magnitude feeds Normalized, Distance and MoveTowards, and Lerp clamps t before
 * calling LerpUnclamped. To measure only the xyz part, convert to Vector3 first.
 */
#include "engine/math/Vector4.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorText.h"

namespace engine {

float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector4 Vector4::Normalized() const {
  const float magnitude = Magnitude();
  return magnitude > 1e-5f ? *this / magnitude : Zero();
}

std::string Vector4::ToString() const { return VectorText({x, y, z, w}); }

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
  const Vector4 toTarget = target - current;
  const float distance = toTarget.Magnitude();
  // Covers both arrival and a zero distance, which could not be divided by below. Negative steps
  // go on and move away from target.
  if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
  return current + toTarget / distance * maxDistanceDelta;
}

Vector4 Vector4::ClampMagnitude(const Vector4& v, float maxLength) {
  const float sqrMagnitude = v.SqrMagnitude();
  // A zero vector returns here, so the division below never sees a zero length.
  if (sqrMagnitude <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrMagnitude) * maxLength;
}

float Vector4::Angle(const Vector4& from, const Vector4& to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Guards acos against a ratio that rounding has pushed slightly past 1 or -1.
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

bool Vector4::Approximately(const Vector4& a, const Vector4& b, float maxDistance) {
  // Comparing squares saves the root; a distance equal to maxDistance still counts as close.
  return (a - b).SqrMagnitude() <= maxDistance * maxDistance;
}

}  // namespace engine
