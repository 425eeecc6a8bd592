#pragma once
// A 4x4 matrix acting on column vectors (p' = M * p), stored column-major as OpenGL expects:
// m[col * 4 + row]. Translation lives in column 3.
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  // Defaults to the identity, so an unset transform leaves points where they are.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  constexpr Matrix4x4() = default;
  // Four columns.
  constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 Identity() { return {}; }
  static constexpr Matrix4x4 Zero() { return {Vector4::Zero(), Vector4::Zero(), Vector4::Zero(), Vector4::Zero()}; }

  float& operator()(int row, int col) { return m[col * 4 + row]; }
  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& offset);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);
  // OpenGL-style clip space: eye space looks down -z and depth maps to [-1, 1]. The engine's space looks
  // down +z, so the camera's view matrix is its world-to-local matrix with the z row negated; the camera
  // applies that flip, these projections do not.
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The pose (local-to-world) of an object at eye whose +z faces target, +y towards up. Not a view matrix:
  // invert it (and flip z) for that.
  static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);

  // The zero matrix when this one is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;

  // Full transform with the perspective divide (projections).
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine transform: ignores the bottom row; faster, right for TRS matrices. Inline, as every world
  // position read under a parent goes through it.
  Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // Directions: rotation and scale, no translation.
  Vector3 MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  Vector4 GetColumn(int index) const;
  void SetColumn(int index, const Vector4& column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, const Vector4& row);
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // The rotation part with scale removed (shear is lost).
  Quaternion Rotation() const;
  // Lengths of the first three columns; a mirrored matrix reads with positive scale.
  Vector3 LossyScale() const;
  bool IsIdentity() const { return *this == Identity(); }
  // Every element within tolerance of the other's.
  static bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f);
  std::string ToString() const;

  constexpr bool operator==(const Matrix4x4&) const = default;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);

}  // namespace engine
