// Ease functions: every ease starts at 0 and ends at 1, and the families have their known shapes.
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using namespace engine;

namespace {

// Walks the enum by its integer values, so an ease placed between Unset and InOutBounce is covered
// without a change here. Times outside the range count as its ends: -3 gives the value at 0, and 7
// the value at 1.
TEST(EasingTest, EveryEaseRunsFromZeroToOneAndClampsTime) {
  for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << e;
    EXPECT_NEAR(Easing::Evaluate(ease, -3.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(Easing::Evaluate(ease, 7.0f), 1.0f, 1e-5f) << e;
  }
}

TEST(EasingTest, KnownValuesOfEachFamily) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values follow from the usual formulas. OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, InSine at
  // 1/3 is 1 - cos(30 degrees) = 0.1339746, InExpo at 0.5 is 2^-5 = 0.03125, and OutCirc at 0.5 is
  // the root of 0.75. InBounce mirrors OutBounce: 1 - 0.765625 = 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::Unset, 0.5f, 0.75f},  // the default is OutQuad
      {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},     {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InSine, 1.0f / 3.0f, 0.1339746f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
  }
  // Back pulls below 0 before leaving; Elastic and OutBack overshoot past 1.
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
  // Only the side of 1 is checked, so the test does not fix the size of the overshoot.
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.15f), 1.0f);
}

}  // namespace
