// Animation curves: Hermite evaluation, clamping outside the keys, presets and key editing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(AnimationCurveTest, EmptyIsZeroAndOneKeyIsConstant) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  const AnimationCurve single({Keyframe(2.0f, 7.0f, 5.0f, 5.0f)});
  EXPECT_EQ(single.Evaluate(-10.0f), 7.0f);
  EXPECT_EQ(single.Evaluate(2.0f), 7.0f);
  EXPECT_EQ(single.Evaluate(10.0f), 7.0f);
}

TEST(AnimationCurveTest, HermiteSegmentsFollowValuesAndTangents) {
  // Tangents 1 on a 0..1 segment from 0 to 1 make the cubic collapse to the straight line.
  const AnimationCurve line({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)});
  for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);

  // Flat tangents give smoothstep: 3t^2 - 2t^3.
  const AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
  EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);

  // A segment that does not start at 0 and spans 2 s: tangents are slopes per second.
  const AnimationCurve wide({Keyframe(1, 10, 0, 0), Keyframe(3, 14, 2, 2)});
  EXPECT_NEAR(wide.Evaluate(2.0f), 10 * 0.5f + 14 * 0.5f + (0.125f - 0.25f) * 2 * 2, 1e-5f);

  // An overshooting middle key is reached exactly.
  const AnimationCurve bump({Keyframe(0, 0), Keyframe(0.5f, 1.5f), Keyframe(1, 1)});
  EXPECT_NEAR(bump.Evaluate(0.5f), 1.5f, 1e-6f);
  EXPECT_GT(bump.Evaluate(0.4f), 1.0f);
}

TEST(AnimationCurveTest, ClampsOutsideTheKeysAndStepsOnInfiniteTangents) {
  const AnimationCurve curve = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
  EXPECT_EQ(curve.Evaluate(0.0f), 2.0f);
  EXPECT_EQ(curve.Evaluate(5.0f), 6.0f);
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
  EXPECT_NEAR(curve.Evaluate(2.5f), 5.0f, 1e-5f);

  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, PresetsHaveTheirShapes) {
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
  EXPECT_NEAR(ease.Evaluate(1.0f), 5.0f, 1e-5f);
  EXPECT_LT(ease.Evaluate(0.2f), 1.0f);  // slow start: a line would be at 1
  EXPECT_GT(ease.Evaluate(1.8f), 9.0f);  // slow end
  EXPECT_NEAR(AnimationCurve::Constant(0, 1, 3).Evaluate(0.4f), 3.0f, 1e-6f);
}

TEST(AnimationCurveTest, KeysStaySortedAndBadKeysAreRefused) {
  LogCapture log;
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
  EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 9.0f), 1);
  EXPECT_EQ(curve.AddKey(0.5f, 3.0f), -1);  // time taken
  EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 3.0f), -1);
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Keys()[1].value, 9.0f);

  EXPECT_EQ(curve.MoveKey(1, Keyframe(2.0f, 4.0f)), 2);  // moves past the last key
  EXPECT_EQ(curve.LastKeyTime(), 2.0f);
  EXPECT_EQ(curve.MoveKey(2, Keyframe(0.0f, 4.0f)), -1);  // onto a taken time: unchanged
  EXPECT_EQ(curve.Keys()[2], Keyframe(2.0f, 4.0f));
  curve.RemoveKey(0);
  curve.RemoveKey(7);  // out of range: nothing
  EXPECT_EQ(curve.Length(), 2);
}

}  // namespace
