#pragma once
// A 3D vector in the engine's left-handed space: +x right, +y up, +z forward.
#include <cmath>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
  // z becomes 0.
  constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  // Index 0 is x, 1 is y, 2 is z; other indices are clamped into that range.
  float& operator[](int index) { return index <= 0 ? x : (index == 1 ? y : z); }
  constexpr float operator[](int index) const { return index <= 0 ? x : (index == 1 ? y : z); }

  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // The zero vector when the magnitude is below 1e-5.
  Vector3 Normalized() const;
  void Normalize() { *this = Normalized(); }
  void Scale(const Vector3& s) { x *= s.x; y *= s.y; z *= s.z; }
  std::string ToString() const;

  static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }
  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Cross(Right, Up) == Forward.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b);
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // Signed like a rotation about axis: positive when AngleAxis(+angle, axis) turns from towards to.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  // Zero when onNormal is (nearly) zero.
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
  // Critically damped spring towards target; velocity is carried between calls by the caller.
  // smoothTime is roughly the time to reach the target (seconds); deltaTime is usually 1/60.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
  // Within maxDistance of each other (exact == compares bits).
  static bool Approximately(const Vector3& a, const Vector3& b, float maxDistance = 1e-5f);

  constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(const Vector3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }

// Inline, after the operators they use: characters, the camera and the physics layer call them many
// times a frame.
inline Vector3 Vector3::Normalized() const {
  const float magnitude = Magnitude();
  return magnitude > 1e-5f ? *this / magnitude : Zero();
}

inline bool Vector3::Approximately(const Vector3& a, const Vector3& b, float maxDistance) {
  return (a - b).SqrMagnitude() <= maxDistance * maxDistance;
}

}  // namespace engine
