#pragma once
// A rotation as a unit quaternion (x, y, z imaginary, w real). Composition a * b applies b first, then a.
#include <cmath>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  // Defaults to the identity, not the all-zero quaternion, so an unset rotation is still a rotation.
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Euler angles in degrees, applied Z first, then X, then Y (q = Qy * Qx * Qz).
  static Quaternion Euler(const Vector3& degrees);
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  // Reads the Euler angles back, each in [0, 360). At x = 90 or 270 (gimbal lock) z reads as 0.
  Vector3 EulerAngles() const;
  // A positive angle about +y turns +z toward +x (clockwise seen from above). The axis is normalised;
  // a zero axis gives the identity.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Angle in [0, 360] degrees and unit axis; the identity reads as 0 about +x.
  void ToAngleAxis(float& degrees, Vector3& axis) const;
  // Rotation whose +z looks along forward and whose +y is as close to up as possible. A zero forward gives
  // the identity; an up parallel to forward falls back to the shortest turn from +z.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
  // Shortest rotation that turns from onto to.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  // Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc, t clamped: cheaper than Slerp, uneven speed.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from toward to by at most maxDegrees (a negative value turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  // Angle in degrees between two rotations; 0 for (nearly) equal ones.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Same rotation (q and -q are the same rotation), within a dot of 1e-6.
  static bool Approximately(const Quaternion& a, const Quaternion& b);

  Quaternion Inverse() const {
    const float norm = Dot(*this, *this);
    if (norm < 1e-12f) return Identity();
    return {-x / norm, -y / norm, -z / norm, w / norm};
  }
  static Quaternion Inverse(const Quaternion& q) { return q.Inverse(); }
  // Unit length; a (nearly) zero quaternion gives the identity. Inline: every pose change and every
  // matrix built from a rotation normalises one.
  Quaternion Normalized() const {
    const float magnitude = std::sqrt(Dot(*this, *this));
    if (magnitude < 1e-6f) return Identity();
    return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
  }
  void Normalize() { *this = Normalized(); }
  static Quaternion Normalize(const Quaternion& q) { return q.Normalized(); }
  std::string ToString() const;

  constexpr bool operator==(const Quaternion&) const = default;
};

// Hamilton product: rotates by b, then by a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q is taken as unit length).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const Vector3 axis{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::Cross(axis, v);
  return v + q.w * t + Vector3::Cross(axis, t);
}

}  // namespace engine
