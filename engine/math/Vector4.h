/*
 * Four-float value type whose arithmetic, dot product and lengths all give w the same weight as x,
 * y and z. It is built from four numbers or from a Vector3 plus w, and goes back to Vector3 only
 * through an explicit cast. Short operations are inline here, while those that need a root or the
 * Mathf helpers live in the .cpp. In-place members and static functions share names, as with
 * Normalize and Scale.
 */
#pragma once
// A 4D vector: homogeneous points, matrix columns and rows, shader parameters.
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // Zero by default, so a default vector is not a homogeneous point, which would need a nonzero w.
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // w has no default and must be chosen: with a 4x4 transform, 1 lets translation act on v and 0
  // leaves it out.
  constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
  // Drops w.
  constexpr explicit operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Index 0..3 is x..w; other indices are clamped into that range.
  float& operator[](int index) { return index <= 0 ? x : (index == 1 ? y : (index == 2 ? z : w)); }
  // Returns by value, so an element of a const vector cannot be changed through it.
  constexpr float operator[](int index) const {
    return index <= 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
  }

  float Magnitude() const;
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // The zero vector when the magnitude is below 1e-5.
  Vector4 Normalized() const;
  // Divides by the 4D length, w included; it is not the perspective divide by w.
  void Normalize() { *this = Normalized(); }
  void Scale(const Vector4& s) { x *= s.x; y *= s.y; z *= s.z; w *= s.w; }
  std::string ToString() const;

  static Vector4 Normalize(const Vector4& v) { return v.Normalized(); }
  // Includes the w product, so two points with w = 1 score 1 more than their 3D dot product.
  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b);
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Clamps t to [0, 1]; use LerpUnclamped to go beyond either end.
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
  // Blends w like the rest: from w = 0 to w = 1 at t = 0.25 gives 0.25.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  // Distance is measured over all four components, so a difference in w uses up part of the step.
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
  // Scales all four components, w too, when the 4D length exceeds maxLength.
  static Vector4 ClampMagnitude(const Vector4& v, float maxLength);
  // Picks each component separately, so the result can mix a and b.
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(const Vector4& from, const Vector4& to);
  // Within maxDistance of each other (exact == compares bits).
  static bool Approximately(const Vector4& a, const Vector4& b, float maxDistance = 1e-5f);

  constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  // Plain float division: a zero s gives infinities or NaN rather than an error.
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
  // Exact comparison by value, with NaN equal to nothing; use Approximately for computed results.
  constexpr bool operator==(const Vector4&) const = default;
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
// Scales w as well, so a homogeneous point keeps its 3D position under a nonzero s.
constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

}  // namespace engine
