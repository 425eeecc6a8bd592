#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorText.h"

namespace engine {

namespace {

constexpr double c_pi = 3.14159265358979323846;

// Degrees wrapped into [0, 360), with -0 read as 0.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  float result = static_cast<float>(wrapped) + 0.0f;
  if (result >= 360.0f) result = 0.0f;  // rounding to float can land exactly on 360
  return result;
}

// The quaternion of an orthonormal basis given as the columns of a rotation matrix.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Pick the largest diagonal term so the square root never works on a tiny number.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  // Half angles in double: large inputs such as 450 keep their precision.
  const double hx = xDegrees * (c_pi / 360.0);
  const double hy = yDegrees * (c_pi / 360.0);
  const double hz = zDegrees * (c_pi / 360.0);
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // Qy * Qx * Qz expanded.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
  const Quaternion q = Normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  const double rad2deg = 180.0 / c_pi;
  // Terms of the rotation matrix R = Ry * Rx * Rz; its middle row is (cos x sin z, cos x cos z, -sin x).
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double cosX = std::hypot(m10, m11);
  // atan2 rather than asin keeps x accurate right up to +-90.
  const double xDegrees = std::atan2(-m12, cosX) * rad2deg;
  if (cosX > 1e-6) {
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    return {WrapDegrees(xDegrees), WrapDegrees(std::atan2(m02, m22) * rad2deg),
            WrapDegrees(std::atan2(m10, m11) * rad2deg)};
  }
  // Gimbal lock: y and z turn about the same axis, so all of it goes to y.
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  return {WrapDegrees(xDegrees), WrapDegrees(std::atan2(-m20, m00) * rad2deg), 0.0f};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = axis.Normalized();
  if (unit == Vector3::Zero()) return Identity();
  const double half = degrees * (c_pi / 360.0);
  const float s = static_cast<float>(std::sin(half));
  return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion q = Normalized();
  const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
  degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
  const float s = std::sqrt(1.0f - w * w);
  axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::Right();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = forward.Normalized();
  if (z == Vector3::Zero()) return Identity();
  const Vector3 x = Vector3::Cross(up, z).Normalized();
  if (x == Vector3::Zero()) return FromToRotation(Vector3::Forward(), z);
  const Vector3 y = Vector3::Cross(z, x);
  return FromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
  const float d = Vector3::Dot(a, b);
  if (d < -0.999999f) {
    // Opposite vectors: any axis perpendicular to from will do.
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  // The half-way quaternion: (a x b, 1 + a.b) normalised is the rotation by the angle between them.
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {  // take the shorter arc
    end = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa = 1.0f - t;
  float wb = t;
  // Nearly equal rotations: sin(angle) vanishes, the linear weights are exact enough.
  if (cosine < 0.9999f) {
    const float angle = std::acos(cosine);
    const float s = std::sin(angle);
    wa = std::sin((1.0f - t) * angle) / s;
    wb = std::sin(t * angle) / s;
  }
  return Quaternion{wa * a.x + wb * end.x, wa * a.y + wb * end.y, wa * a.z + wb * end.z, wa * a.w + wb * end.w}
      .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float wa = 1.0f - t;
  const float wb = t * sign;
  return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float d = Mathf::Min(Mathf::Abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

bool Quaternion::Approximately(const Quaternion& a, const Quaternion& b) {
  return Mathf::Abs(Dot(a.Normalized(), b.Normalized())) > 1.0f - 1e-6f;
}

std::string Quaternion::ToString() const { return VectorText({x, y, z, w}); }

}  // namespace engine
