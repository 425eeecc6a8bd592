/*
 * Two-float value type with arithmetic that works per component and mostly inline. Members such as
 * Normalize and Scale change the vector in place, while the static functions of the same names
 * return a new one. The free operators below the struct carry the arithmetic that the static
 * helpers are built on. Nothing checks a divisor, so dividing by zero follows the float rules and
 * yields infinity or NaN.
 */
#pragma once
// A 2D vector (UI positions, screen points, texture coordinates).
#include <string>

namespace engine {

// Declared only, since Vector3.h includes this header; the constructor that reads its fields is
// therefore defined in the .cpp.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Drops z.
  explicit Vector2(const Vector3& v);

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  // Index 0 is x, 1 is y; other indices are clamped into that range.
  float& operator[](int index) { return index <= 0 ? x : y; }
  // Returns a copy, so reading through a const vector also works in constant expressions.
  constexpr float operator[](int index) const { return index <= 0 ? x : y; }

  float Magnitude() const;
  // Avoids the square root, which is enough for comparing lengths as long as the limit is squared
  // too.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // The zero vector when the magnitude is below 1e-5.
  Vector2 Normalized() const;
  // A vector too short to normalise ends up as zero, not unchanged.
  void Normalize() { *this = Normalized(); }
  void Scale(const Vector2& s) { x *= s.x; y *= s.y; }
  std::string ToString() const;

  static Vector2 Normalize(const Vector2& v) { return v.Normalized(); }
  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b);
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  // t is clamped to [0, 1], so the result stays between a and b.
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  // Extrapolates outside [0, 1]: from 2 to 6 with t = 1.5 a component gives 2 + 4 * 1.5 = 8. At t
  // = 1 rounding may leave it slightly off b.
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Steps straight toward target by maxDistanceDelta and lands exactly on it rather than passing
  // it; a negative step moves away.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // Shortens v to maxLength and keeps its direction; a vector within the limit comes back
  // unchanged.
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  // Chosen per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Positive when to is counter-clockwise from from.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  // Mirrors direction at the line perpendicular to normal, which must be unit length or the result
  // is scaled wrongly.
  static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
  // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  // The caller keeps currentVelocity and passes the same variable on each step; it is both read
  // and written.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
  // Within maxDistance of each other (exact == compares bits).
  static bool Approximately(const Vector2& a, const Vector2& b, float maxDistance = 1e-5f);

  constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
  // Compares the floats by value with no tolerance: 0 equals -0, and a vector holding NaN is not
  // equal even to itself.
  constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
// Lets the factor stand on the left, as Reflect writes it.
constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }
// Componentwise, as UI layout code expects of 2D vectors.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
// Each component has its own divisor, so one zero in b spoils only that component.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }

}  // namespace engine
