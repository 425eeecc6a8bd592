/*
 * Interpolation, stepping, angles, projection and spring smoothing for 3D vectors. Most functions
 * are pure and build on each other: SignedAngle on Angle, ProjectOnPlane on Project, SmoothDamp on
 * ClampMagnitude. SmoothDamp alone carries state from step to step, in the velocity its caller
 * owns.
 */
#include "engine/math/Vector3.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorText.h"

namespace engine {

std::string Vector3::ToString() const { return VectorText({x, y, z}); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float distance = toTarget.Magnitude();
  // Testing for zero distance first keeps the division below defined. A negative step skips the
  // arrival test and moves away from target.
  if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
  return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqrMagnitude = v.SqrMagnitude();
  if (sqrMagnitude <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrMagnitude) * maxLength;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Keeps rounding from handing acos a value outside [-1, 1], which would give NaN.
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

// The cross product is perpendicular to both vectors, so its side relative to axis gives the sign:
// Forward to Right crosses to (0, 1, 0), which is +90 about Up and -90 about Down.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqrMagnitude = onNormal.SqrMagnitude();
  if (sqrMagnitude < 1e-15f) return Zero();
  // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) onto (0, 2,
  // 0) gives 8 / 4 = 2, so (0, 4, 0).
  return onNormal * (Dot(v, onNormal) / sqrMagnitude);
}

// Removes the part along the normal: (3, 4, 0) with normal (0, 2, 0) leaves (3, 0, 0). A zero
// normal leaves v unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // A zero step would divide by zero in the overshoot correction below.
  if (!(deltaTime > 0.0f)) return current;
  // Keeps omega finite for a zero or negative smoothTime; at this floor it is 20000.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap approximation of exp(-x) that stays stable for large steps.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Limits speed by limiting the distance the spring sees: maxSpeed 4 with smoothTime 0.5 allows
  // an offset of 2.
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 clampedTarget = current - change;
  // Must be computed from the old velocity, before the next line replaces it. With smoothTime 1,
  // deltaTime 0.5, an offset of -10 and no velocity, omega is 2 and temp is -10; decay is about
  // 0.368, so velocity becomes 7.37 and the output lies 7.37 short of the target.
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = clampedTarget + (change + temp) * decay;
  // Never overshoot the real target.
  if (Dot(target - current, output - target) > 0.0f) {
    // Stopping dead here keeps leftover velocity from carrying the next step past the target.
    output = target;
    currentVelocity = Zero();
  }
  return output;
}

}  // namespace engine
