/*
 * Checks the 4x4 matrix against hand-worked numbers and against the quaternion and vector
 * operations it must agree with. The storage test fixes where elements sit and how they are read;
 * the pose tests then compare a TRS matrix with its factors, its inverse and its parts, and the
 * last ones check the projections and the look-at pose by mapping single points. The tests share
 * three constant pose values and change no common state, so their order doesn't matter.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "MathTestHelpers.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

const Vector3 c_position{1, -2, 3};
const Quaternion c_rotation = Quaternion::Euler(20, 130, -40);
const Vector3 c_scale{2, 0.5f, 3};

TEST(Matrix4x4Test, StorageIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate({5, 6, 7});
  // Row r of column c is m[r + 4 * c]. The translation fills column 3, so its x is at 0 + 4 * 3 =
  // 12.
  EXPECT_EQ(t.m[12], 5);
  EXPECT_EQ(t.m[13], 6);
  EXPECT_EQ(t.m[14], 7);
  EXPECT_EQ(t(0, 3), 5);
  EXPECT_EQ(t.GetColumn(3), Vector4(5, 6, 7, 1));
  EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 5));
  EXPECT_EQ(t.GetPosition(), Vector3(5, 6, 7));
  EXPECT_EQ(Matrix4x4(), Matrix4x4::Identity());
}

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
  const Matrix4x4 trs = Matrix4x4::TRS(c_position, c_rotation, c_scale);
  EXPECT_TRUE(Matrix4x4::Approximately(trs * trs.Inverse(), Matrix4x4::Identity()));
  EXPECT_TRUE(Matrix4x4::Approximately(trs.Inverse() * trs, Matrix4x4::Identity()));
  EXPECT_NEAR(trs.Determinant(), 3.0f, 1e-4f);
  EXPECT_NEAR(trs.Inverse().Determinant(), 1.0f / 3.0f, 1e-5f);
  // Singular: no inverse, the zero matrix instead of infinities.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
  const Matrix4x4 trs = Matrix4x4::TRS(c_position, c_rotation, c_scale);
  const Matrix4x4 composed = Matrix4x4::Translate(c_position) * Matrix4x4::Rotate(c_rotation) * Matrix4x4::Scale(c_scale);
  EXPECT_TRUE(Matrix4x4::Approximately(trs, composed));
  const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 9}};
  for (const Vector3& p : points) {
    const Vector3 expected = c_rotation * Vector3::Scale(p, c_scale) + c_position;
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected)) << p.ToString();
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected)) << p.ToString();
    // A direction has no place, so the translation must drop out here.
    EXPECT_TRUE(Near(trs.MultiplyVector(p), c_rotation * Vector3::Scale(p, c_scale))) << p.ToString();
  }
}

// Element for element the same as the product (its zero terms add nothing), over rotations that need
// normalising, mirrored and zero scales, so a written-out TRS can't drift from the definition.
TEST(Matrix4x4Test, TrsIsExactlyTranslateTimesRotateTimesScale) {
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  // The third rotation has squared length 0.09 + 1.44 + 0.49 + 4 = 6.02, far from unit. The
  // all-zero one can't be normalised by division, so TRS and Rotate must treat it alike.
  const Pose poses[] = {
      {c_position, c_rotation, c_scale},
      {{0, 0, 0}, Quaternion::Identity(), {1, 1, 1}},
      {{-7, 0.25f, 1e4f}, Quaternion(0.3f, -1.2f, 0.7f, 2.0f), {-1, 2, -0.5f}},
      {{3, 3, 3}, Quaternion(0, 0, 0, 0), {0, 4, 1}},
      {{1, 2, 3}, Quaternion::Euler(90, 0, 180), {1e-3f, 1e3f, 7}},
  };
  for (const Pose& pose : poses) {
    const Matrix4x4 composed =
        Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(pose.rotation) * Matrix4x4::Scale(pose.scale);
    EXPECT_EQ(Matrix4x4::TRS(pose.position, pose.rotation, pose.scale), composed) << composed.ToString();
  }
}

TEST(Matrix4x4Test, DecomposesTrs) {
  const Matrix4x4 trs = Matrix4x4::TRS(c_position, c_rotation, c_scale);
  EXPECT_TRUE(Near(trs.GetPosition(), c_position));
  EXPECT_TRUE(SameRotation(trs.Rotation(), c_rotation));
  EXPECT_TRUE(Near(trs.LossyScale(), c_scale));
  EXPECT_TRUE(Matrix4x4::Approximately(trs.Transpose().Transpose(), trs, 0));
  EXPECT_EQ(trs.Transpose()(0, 3), trs(3, 0));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpace) {
  // 90 degrees vertical, twice as wide as high; eye space looks down -z.
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 11);
  // At distance d the half height is d * tan(45) = d and the half width 2d: 1 and 2 at the near
  // plane, 11 and 22 at the far one.
  EXPECT_TRUE(Near(p.MultiplyPoint({2, 1, -1}), {1, 1, -1}));       // near top-right corner
  EXPECT_TRUE(Near(p.MultiplyPoint({-22, -11, -11}), {-1, -1, 1}));  // far bottom-left corner
  // Depth isn't linear after the divide by w: at distance 2, z is 12 / 10 - 22 / (10 * 2) = 1.2 -
  // 1.1 = 0.1.
  EXPECT_TRUE(Near(p.MultiplyPoint({1, 0.5f, -2}), {0.25f, 0.25f, 0.1f}));
  const Vector4 clip = p * Vector4(0, 0, -5, 1);
  EXPECT_FLOAT_EQ(clip.w, 5.0f);  // w carries the distance in front of the eye
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToClipSpace) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
  EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, -0.5f}), {1, 1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, -10.5f}), {-1, -1, 1}));
  // Midway between 0.5 and 10.5 gives exactly the middle of the depth range, as there is no
  // perspective divide to bend it.
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -5.5f}), {0, 0, 0}));
}

TEST(Matrix4x4Test, LookAtIsThePoseFacingTheTarget) {
  const Matrix4x4 pose = Matrix4x4::LookAt({0, 0, -10}, {10, 0, -10}, Vector3::Up());
  // The matrix takes local space to world space, so it holds the eye position itself, not the
  // negated one a view matrix would carry.
  EXPECT_TRUE(Near(pose.GetPosition(), {0, 0, -10}));
  EXPECT_TRUE(Near(pose.MultiplyVector(Vector3::Forward()), Vector3::Right()));
  EXPECT_TRUE(Near(pose.MultiplyVector(Vector3::Up()), Vector3::Up()));
}

}  // namespace
}  // namespace engine
