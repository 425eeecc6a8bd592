/*
 * Builds, combines, inverts and takes apart 4x4 transforms. The builders fill a matrix by columns
 * or by (row, column), and the products apply it to column vectors, so the right-hand factor acts
 * first. Inverse and Determinant share one set of 2x2 sub-determinants. Rotation and LossyScale
 * read a pose back from the first three columns, which TRS wrote as rotation axes times scale.
 * Matrix results are built in a separate object, so an operand can safely be overwritten with the
 * result.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorText.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  // Rotate(rotation) with each of its first three columns scaled, written out: the world pose of every
  // moved transform is built here. Each element is the rotation's element times the scale, as before.
  const Quaternion q = rotation.Normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Each Vector4 is a column, so these terms read transposed against Rotate: the second entry here
  // is its element (1, 0). The two sets of formulas must stay in step.
  return {Vector4((1.0f - 2.0f * (yy + zz)) * scale.x, (2.0f * (xy + wz)) * scale.x, (2.0f * (xz - wy)) * scale.x, 0.0f),
          Vector4((2.0f * (xy - wz)) * scale.y, (1.0f - 2.0f * (xx + zz)) * scale.y, (2.0f * (yz + wx)) * scale.y, 0.0f),
          Vector4((2.0f * (xz + wy)) * scale.z, (2.0f * (yz - wx)) * scale.z, (1.0f - 2.0f * (xx + yy)) * scale.z, 0.0f),
          Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
  Matrix4x4 result;
  result.SetColumn(3, Vector4(offset, 1.0f));
  return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
  // The formulas below hold for unit quaternions only; another length would distort the matrix.
  const Quaternion q = rotation.Normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 result;
  // For 90 degrees about z, zz and wz are both 0.5, so (0, 0) is 0, (1, 0) is 1 and (0, 1) is -1:
  // +x turns to +y.
  result(0, 0) = 1.0f - 2.0f * (yy + zz);
  result(0, 1) = 2.0f * (xy - wz);
  result(0, 2) = 2.0f * (xz + wy);
  result(1, 0) = 2.0f * (xy + wz);
  result(1, 1) = 1.0f - 2.0f * (xx + zz);
  result(1, 2) = 2.0f * (yz - wx);
  result(2, 0) = 2.0f * (xz - wy);
  result(2, 1) = 2.0f * (yz + wx);
  result(2, 2) = 1.0f - 2.0f * (xx + yy);
  return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
  Matrix4x4 result;
  result(0, 0) = scale.x;
  result(1, 1) = scale.y;
  result(2, 2) = scale.z;
  return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
  // The cotangent of half the vertical angle: 90 degrees gives 1, and a narrower view gives more,
  // which magnifies.
  const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
  // Starts from zero, not the identity, because element (3, 3) must be 0 for w to depend on depth
  // alone.
  Matrix4x4 result = Zero();
  result(0, 0) = f / aspect;
  result(1, 1) = f;
  // zNear and zFar must differ. With 1 and 3 these two terms are -2 and -3: z = -1 gives -1 over w
  // = 1, and z = -3 gives 3 over w = 3, so depth runs from -1 to 1.
  result(2, 2) = (zFar + zNear) / (zNear - zFar);
  result(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Makes w equal to -z, so the later divide shrinks points in proportion to their distance.
  result(3, 2) = -1.0f;
  return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 result;
  // Each axis is scaled to a width of 2 and then shifted to centre on 0. With left 0 and right 800
  // the scale is 0.0025 and the shift -1, so x = 800 lands on 1. Opposite bounds must differ. The
  // bottom row stays that of the identity, so w remains 1.
  result(0, 0) = 2.0f / (right - left);
  result(1, 1) = 2.0f / (top - bottom);
  result(2, 2) = -2.0f / (zFar - zNear);
  result(0, 3) = -(right + left) / (right - left);
  result(1, 3) = -(top + bottom) / (top - bottom);
  result(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return result;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
  return TRS(eye, Quaternion::LookRotation(target - eye, up), Vector3::One());
}

namespace {
// The 2x2 sub-determinants of the top (s) and bottom (c) row pairs that the determinant and the
// inverse are both built from.
struct SubDeterminants {
  // Numbers 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both s and c.
  float s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
  // Each top pair multiplies the bottom pair made of the other two columns, so the indices add up
  // to 5. The signs belong to this pairing and must change with it.
  float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

SubDeterminants SubDeterminantsOf(const Matrix4x4& a) {
  SubDeterminants d;
  d.s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  d.s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  d.s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  d.s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  d.s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  d.s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  d.c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  d.c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  d.c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  d.c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  d.c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  d.c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  return d;
}
}  // namespace

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion over 2x2 sub-determinants of the top and bottom row pairs.
  const Matrix4x4& a = *this;
  const SubDeterminants d = SubDeterminantsOf(a);
  const float s0 = d.s0, s1 = d.s1, s2 = d.s2, s3 = d.s3, s4 = d.s4, s5 = d.s5;
  const float c0 = d.c0, c1 = d.c1, c2 = d.c2, c3 = d.c3, c4 = d.c4, c5 = d.c5;
  const float det = d.Determinant();
  // Only an exact zero counts as singular, so small scales still invert: a uniform 0.001 has a
  // determinant near 1e-9. The second test stops overflow and NaN from spreading into the result.
  if (det == 0.0f || !std::isfinite(det)) return Zero();
  const float k = 1.0f / det;
  Matrix4x4 r;
  // These are cofactors already transposed. Result columns 0 and 1 use the bottom pairs c, and
  // columns 2 and 3 use the top pairs s.
  r(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
  r(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
  r(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
  r(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
  r(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
  r(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
  r(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
  r(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
  r(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
  r(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
  r(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
  r(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
  r(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
  r(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
  r(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
  r(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
  return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) result(row, col) = (*this)(col, row);
  return result;
}

float Matrix4x4::Determinant() const {
  return SubDeterminantsOf(*this).Determinant();
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  // With w = 1 the translation column is added in full.
  const Vector4 h = *this * Vector4(p, 1.0f);
  // A point on the eye plane has no projection; leave it undivided rather than infinite.
  if (h.w == 0.0f) return Vector3(h);
  return Vector3(h) / h.w;
}

// Out-of-range column and row indices are clamped to 0..3 so a bad index cannot write past the array.
static int ClampIndex(int index) { return Mathf::Clamp(index, 0, 3); }

Vector4 Matrix4x4::GetColumn(int index) const {
  const int c = ClampIndex(index) * 4;
  return {m[c], m[c + 1], m[c + 2], m[c + 3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
  const int c = ClampIndex(index) * 4;
  m[c] = column.x;
  m[c + 1] = column.y;
  m[c + 2] = column.z;
  m[c + 3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
  const int r = ClampIndex(index);
  // One row's elements lie four apart in the column-major array.
  return {m[r], m[4 + r], m[8 + r], m[12 + r]};
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  const int r = ClampIndex(index);
  m[r] = row.x;
  m[4 + r] = row.y;
  m[8 + r] = row.z;
  m[12 + r] = row.w;
}

// Forward is kept and up is only straightened against it. The right column serves just when up has
// no length, as with a y scale of 0; forward cross right then supplies the missing axis.
Quaternion Matrix4x4::Rotation() const {
  const Vector3 right = Vector3(GetColumn(0)).Normalized();
  const Vector3 up = Vector3(GetColumn(1)).Normalized();
  const Vector3 forward = Vector3(GetColumn(2)).Normalized();
  // LookRotation rebuilds an orthonormal basis, which also absorbs small shear and rounding.
  return Quaternion::LookRotation(forward, up == Vector3::Zero() ? Vector3::Cross(forward, right) : up);
}

Vector3 Matrix4x4::LossyScale() const {
  return {Vector3(GetColumn(0)).Magnitude(), Vector3(GetColumn(1)).Magnitude(),
          Vector3(GetColumn(2)).Magnitude()};
}

bool Matrix4x4::Approximately(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
  for (int i = 0; i < 16; ++i)
    if (!(Mathf::Abs(a.m[i] - b.m[i]) <= tolerance)) return false;
  return true;
}

std::string Matrix4x4::ToString() const {
  std::string text;
  for (int row = 0; row < 4; ++row) {
    const Vector4 r = GetRow(row);
    text += VectorText({r.x, r.y, r.z, r.w});
    if (row < 3) text += "\n";
  }
  return text;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // a * b applies b first, then a, so a parent's matrix goes on the left of its child's.
  Matrix4x4 result = Matrix4x4::Zero();
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      result(row, col) = sum;
    }
  return result;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  // Each component is a row of a dotted with v; a v.w of 0 drops the translation.
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

}  // namespace engine
