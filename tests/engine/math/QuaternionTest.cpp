/*
 * Fixes the sign, order and range conventions of rotations by turning known vectors and comparing
 * the results. The axis-angle cases come first and settle which way a positive angle turns; the
 * Euler, look-rotation and interpolation tests then use axis-angle or Euler rotations as their
 * expected values, so a failure there is best read after the earlier ones. Rotations are mostly
 * compared through SameRotation, because q and -q turn vectors alike although their components
 * differ. The tests keep their cases in local tables and share no state.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "MathTestHelpers.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

TEST(QuaternionTest, PositiveAnglesTurnClockwiseSeenFromAbove) {
  struct Case { float degrees; Vector3 axis, input, expected; };
  const Case cases[] = {
      {90, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},    // about +y: forward turns to right
      {90, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {90, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // about +x: forward pitches down
      {90, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},    // about +z: right rolls to up
      {-90, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}},
      {90, {0, 7, 0}, {0, 0, 1}, {1, 0, 0}},    // the axis is normalised
      {180, {3, 0, 4}, {3, 0, 4}, {3, 0, 4}},   // points on the axis stay put
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::AngleAxis(c.degrees, c.axis);
    // The result must be of unit length even for the axes of length 7 and 5, or rotating a vector
    // would also scale it.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f) << c.axis.ToString();
    EXPECT_TRUE(Near(q * c.input, c.expected)) << c.degrees << " about " << c.axis.ToString();
  }
  // A zero axis gives no direction to turn about, so the angle is dropped.
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  const Quaternion qx = Quaternion::AngleAxis(30, Vector3::Right());
  const Quaternion qy = Quaternion::AngleAxis(40, Vector3::Up());
  const Quaternion qz = Quaternion::AngleAxis(50, Vector3::Forward());
  // A product applies its right-hand factor first, so qy * qx * qz turns about z, then x, then y.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), qy * qx * qz));
  EXPECT_TRUE(SameRotation(Quaternion::Euler({30, 40, 50}), qy * qx * qz));
  // Z rolls right up, X then tips up to forward.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward()));
  // X pitches forward down, Y then leaves down alone.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down()));
  // Y turns last: right goes up by Z, and stays up.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::Right(), Vector3::Up()));
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
  struct Case { Vector3 input, expected; };
  // Whole turns drop out: 725 - 720 = 5 and -10 + 360 = 350. At the poles y and z turn about the
  // same line, so only their combination survives: with x at 90 it is y - z, 30 - 20 = 10, and
  // with x at 270 it is y + z, 30 + 20 = 50.
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 450, 0}, {0, 90, 0}},
      {{370, -10, 725}, {10, 350, 5}},
      {{-45, 0, -30}, {315, 0, 330}},
      {{100, 0, 0}, {80, 180, 180}},   // past the pole x folds back, y and z flip
      {{90, 30, 0}, {90, 30, 0}},      // gimbal lock: z reads as 0, y takes the combined turn
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 0, 0}, {270, 0, 0}},
      {{270, 30, 20}, {270, 50, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 e = Quaternion::Euler(c.input).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f) << c.input.ToString();
      EXPECT_LT(e[i], 360.0f) << c.input.ToString();
      // Compared round the circle, so 359.999 counts as close to an expected 0. The range checks
      // above still demand a value below 360.
      EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.expected[i]), 0.0f, 2e-3f)
          << c.input.ToString() << " read back as " << e.ToString();
    }
    // Several inputs read back as other angles, such as (100, 0, 0) as (80, 180, 180), yet they
    // must still describe the same turn.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.input))) << c.input.ToString();
  }
}

TEST(QuaternionTest, EulerRoundTripsOverAGrid) {
  // x takes both -90 and 90, so the grid covers gimbal lock as well as ordinary poses: 9 * 7 * 5 =
  // 315 in all. ASSERT ends the test at the first bad one.
  for (float x = -180; x <= 180; x += 45)
    for (float y = -180; y <= 180; y += 60)
      for (float z = -180; z <= 180; z += 75) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        ASSERT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q)) << x << " " << y << " " << z;
      }
}

TEST(QuaternionTest, LookRotation) {
  struct Case { Vector3 forward, up; Quaternion expected; };
  // Forward needn't be of unit length, and up settles the roll: with forward along z and up along
  // +x, the object rolls by -90, which takes its own up to the right. A zero forward gives no
  // direction and yields identity.
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}, Quaternion::Identity()},
      {{1, 0, 0}, {0, 1, 0}, Quaternion::Euler(0, 90, 0)},
      {{0, 0, -3}, {0, 1, 0}, Quaternion::Euler(0, 180, 0)},
      {{0, -1, 0}, {0, 0, 1}, Quaternion::Euler(90, 0, 0)},
      {{0, 0, 1}, {1, 0, 0}, Quaternion::Euler(0, 0, -90)},
      {{0, 0, 0}, {0, 1, 0}, Quaternion::Identity()},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected)) << c.forward.ToString();

  const Vector3 forward{1, 2, 3};
  const Quaternion q = Quaternion::LookRotation(forward);
  // The one-argument form must level the object: its right stays horizontal and its up points to
  // the upper half.
  EXPECT_TRUE(Near(q * Vector3::Forward(), forward.Normalized()));
  EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);  // no roll
  EXPECT_GT((q * Vector3::Up()).y, 0.0f);
  // Up parallel to forward still faces forward.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(QuaternionTest, SlerpHitsEndpointsAndHalfway) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
  // Slerp clamps t to 0..1, so -1 and 2 give the endpoints. The unclamped form goes on at the same
  // rate: twice 90 degrees is 180.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::AngleAxis(180, Vector3::Up())));
  // -b is the same rotation as b: the shorter arc still passes through 45 degrees.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 1), b));
  // Nearly equal rotations take the linear path without dividing by zero.
  const Quaternion c = Quaternion::AngleAxis(0.001f, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, c, 0.5f), Quaternion::AngleAxis(0.0005f, Vector3::Up())));
}

TEST(QuaternionTest, AnglesAndTurns) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 100, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  // Exactly 0 is wanted here, although an arc cosine of a dot product rounded to just under 1
  // would give a small angle.
  EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
  // The step limits the turn: 30 of the 90 degrees. A step of 200 exceeds what is left and must
  // land on b, not go past it.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
  EXPECT_EQ(Quaternion::RotateTowards(a, b, 200), b);
  EXPECT_TRUE(Near(Quaternion::FromToRotation({0, 0, 1}, {2, 0, 0}) * Vector3::Forward(), Vector3::Right()));
  // Opposite directions have a zero cross product, which names no axis, so the turn needs some
  // other perpendicular one. The test accepts whichever is used, as long as forward ends up at
  // back.
  EXPECT_TRUE(Near(Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3::Forward(), Vector3::Back()));
  EXPECT_TRUE(SameRotation(b * b.Inverse(), Quaternion::Identity()));
  EXPECT_TRUE(Near((b * a) * Vector3::Forward(), b * (a * Vector3::Forward())));

  float degrees = 0;
  Vector3 axis;
  Quaternion::AngleAxis(70, {0, -2, 0}).ToAngleAxis(degrees, axis);
  // The sign stays in the axis: the result is 70 about down, not -70 about up, and the axis comes
  // back with length 1 instead of 2.
  EXPECT_NEAR(degrees, 70.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::Down()));
  EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
  EXPECT_EQ(Quaternion(), Quaternion::Identity());
}

}  // namespace
}  // namespace engine
