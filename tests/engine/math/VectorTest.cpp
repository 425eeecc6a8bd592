/*
 * Checks the vector types' arithmetic: normalising, handedness, angles, projections, stepping,
 * smoothing, conversions and indexing. Many cases sit at an edge, such as a zero vector or a step
 * longer than the way left, where the plain formula would divide by zero or overshoot. Vector3
 * carries most of the checks, with Vector2 and Vector4 covered where they share a rule or differ
 * from it. Nothing is shared between the tests.
 */
#include <gtest/gtest.h>

#include "MathTestHelpers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

using test::Near;

TEST(VectorTest, NormalisingBelowTheThresholdGivesZero) {
  struct Case { Vector3 input, expected; };
  // The cut-off is on the length and lies between 9e-6 and 2e-5. Above it even a tiny vector
  // becomes a full unit vector.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{9e-6f, 0, 0}, {0, 0, 0}},
      {{5e-6f, 5e-6f, 5e-6f}, {0, 0, 0}},  // magnitude 8.7e-6
      {{2e-5f, 0, 0}, {1, 0, 0}},
      {{3, 4, 0}, {0.6f, 0.8f, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(c.input.Normalized(), c.expected)) << c.input.ToString();
    Vector3 inPlace = c.input;
    inPlace.Normalize();
    // The in-place and the copying form must agree, also below the cut-off.
    EXPECT_EQ(inPlace, c.input.Normalized());
  }
  EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
  EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).Normalized(), Vector4::Zero());
  EXPECT_FLOAT_EQ(Vector2(0, 5).Normalized().y, 1.0f);
}

TEST(VectorTest, SpaceIsLeftHanded) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  // A turn from forward to right is positive about up, matching AngleAxis.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
  // The axis decides the sign, so a mirrored turn gives the same size with a minus.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
  // Vector2 angles are counter-clockwise positive.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
}

TEST(VectorTest, AnglesAndProjections) {
  EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 0, 5}), 90.0f);
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-4f);
  // A zero vector has no direction; the angle is defined as 0 rather than NaN from a division by
  // its length.
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
  // The length of the target cancels out: (3 * 10) / (10 * 10) = 0.3, times 10 is 3. For a zero
  // target that divisor is 0, so the result is defined as zero.
  EXPECT_TRUE(Near(Vector3::Project({2, 3, 0}, {0, 10, 0}), {0, 3, 0}));
  EXPECT_EQ(Vector3::Project({2, 3, 0}, Vector3::Zero()), Vector3::Zero());
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({2, 3, 4}, Vector3::Up()), {2, 0, 4}));
  // The part along the normal flips: the dot product is -1, so twice the normal is added and y
  // goes from -1 to 1.
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
}

TEST(VectorTest, StepsAndClamps) {
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(10, 0, 0));
  EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(15, 0, 0));
  EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3}));
  // Only 1 is left and the step is 3, so it must stop on the target.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 3), Vector3(0, 0, 10));
  // Length 10 is cut to 5, which halves each component and keeps the direction.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 5), Vector3(0, 1, 0));
  EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
  EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
}

TEST(VectorTest, SmoothDampSettlesOnTheTarget) {
  Vector3 position;
  Vector3 velocity;
  const Vector3 target{3, 0, -4};
  // 180 frames of 1/60 s are 3 s, twelve times the smoothing time of 0.25. The velocity is carried
  // from call to call and must not be reset between frames.
  for (int frame = 0; frame < 180; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    // The start is the origin and the target lies 5 away, so a distance above 5 from the origin
    // means it went past.
    ASSERT_LE(Vector3::Distance(Vector3::Zero(), position), 5.0f + 1e-4f) << "overshot at frame " << frame;
  }
  EXPECT_TRUE(Near(position, target, 1e-3f));
  Vector2 position2;
  Vector2 velocity2;
  position2 = Vector2::SmoothDamp(position2, {1, 0}, velocity2, 0.1f, Mathf::Infinity, 0.05f);
  EXPECT_GT(position2.x, 0.0f);
  EXPECT_GT(velocity2.x, 0.0f);
}

TEST(VectorTest, ConversionsAndIndexing) {
  // Going up fills the new component with 0 unless one is given; going down drops the last.
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4), Vector4(1, 2, 3, 4));
  EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
  Vector3 v{1, 2, 3};
  v[2] = 7;
  EXPECT_EQ(v.z, 7);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[5], 7);  // out of range reads the last component, never past the struct
  EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
}

}  // namespace
}  // namespace engine
