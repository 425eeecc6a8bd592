/*
 * Pins down the number helpers where their edge cases could be settled in more than one way:
 * reversed ranges, halves, wrapped angles, equal end points and zero time steps. The tables and
 * single checks feed plain values to static functions. The smoothing test is the exception, as it
 * carries a velocity from one call to the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathfTest, ClampTestsTheLowerBoundFirst) {
  struct Case { float value, min, max, expected; };
  const Case cases[] = {
      {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10},
      // Reversed range: anything not below min is above max, so the result depends on the test order.
      {5, 10, 0, 10}, {-5, 10, 0, 10}, {15, 10, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Mathf::Clamp(c.value, c.min, c.max), c.expected) << c.value << " in [" << c.min << ", " << c.max << "]";
  // The integer version follows the same order: 7 is below the lower bound of 10, so the result is
  // 10 and the upper bound is not looked at.
  EXPECT_EQ(Mathf::Clamp(7, 10, 0), 10);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(MathfTest, RoundingGoesHalfToEven) {
  struct Case { float value; int expected; };
  // The last entry is the float just below one half. Adding 0.5 and rounding down would give 1 for
  // it, because the sum itself rounds up to 1.
  const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                        {-2.5f, -2}, {2.4f, 2},   {2.6f, 3},   {-2.6f, -3}, {7.0f, 7},  {0.49999997f, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfTest, ConstantsAndSign) {
  EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
  // Epsilon is the smallest float above zero, so this fails where such tiny values are flushed to
  // zero.
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Zero counts as positive; the sign is never 0 here.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeWithAFloorNearZero) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  // The gap of 0.5 is tiny beside a million, while 0.0001 beside 1 is too much.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  // The floor near zero is itself so small that 1e-30 still counts as different from 0.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, AngleHelpersWrapTheShortWay) {
  // 10 - 350 is -340, which is the same turn as +20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
  // The result is 350 + 20 * 0.5 = 360 and is not wrapped back to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
  EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
  // The value climbs to 2 and comes back, so 3 gives 1. A full cycle is 4 long, so 5 is 1 into the
  // next.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
}

TEST(MathfTest, InterpolationClampsWhereNamed) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
  // Equal end points would mean a division by zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 120; ++frame) {
    // The velocity is updated through the reference and has to be handed back in the next frame.
    // 120 frames of 1/60 are two seconds, many times the smoothing time of 0.3.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_GE(value, previous);
    ASSERT_LE(value, 10.0f);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 0.05f);
  // maxSpeed caps the velocity.
  velocity = 0.0f;
  // At a speed limit of 1, a step of 0.1 seconds can cover at most 0.1.
  const float capped = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 1.0f, 0.1f);
  EXPECT_LE(capped, 0.1f + 1e-4f);
  // A zero step is harmless.
  velocity = 2.0f;
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
  // The velocity survives a zero step, so motion can carry on after a paused frame.
  EXPECT_EQ(velocity, 2.0f);
}

TEST(MathfTest, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
  // Zero needs its own check, since the usual bit test v & (v - 1) lets it through.
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
  EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
  EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  // 40 is 8 away from 32 and 24 away from 64.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(40), 32);
}

}  // namespace
}  // namespace engine
