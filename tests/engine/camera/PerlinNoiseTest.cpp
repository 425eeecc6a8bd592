// The engine's 2-D Perlin noise: values in [0, 1], smooth, repeatable, and not constant.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/PerlinNoise.h"

using namespace engine;

namespace {

// Samples 4000 points along a slanted line that crosses negative and positive x, then checks a few
// fixed inputs.
TEST(PerlinNoiseTest, ValuesStayInRangeVarySmoothlyAndRepeat) {
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 4000; ++i) {
    const float x = i * 0.037f - 30.0f;
    const float y = i * 0.011f + 5.0f;
    const float value = PerlinNoise::Sample(x, y);
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    // A step of 0.001 may change the value by less than 0.01, which bounds the slope at about 10.
    EXPECT_LT(std::fabs(PerlinNoise::Sample(x + 0.001f, y) - value), 0.01f);
    lowest = std::fmin(lowest, value);
    highest = std::fmax(highest, value);
  }
  EXPECT_LT(lowest, 0.3f);
  EXPECT_GT(highest, 0.7f);
  EXPECT_EQ(PerlinNoise::Sample(1.3f, 2.7f), PerlinNoise::Sample(1.3f, 2.7f));
  // Gradient noise is zero at whole-number points, which maps to the middle of the range; NaN
  // input gives the same 0.5.
  EXPECT_FLOAT_EQ(PerlinNoise::Sample(3.0f, -4.0f), 0.5f);
  EXPECT_FLOAT_EQ(PerlinNoise::Sample(NAN, 1.0f), 0.5f);
}

}  // namespace
