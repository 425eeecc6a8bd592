// The seeded generator must reproduce the platform library's sequence exactly.
#include <gtest/gtest.h>

#include "engine/core/SubtractiveRandom.h"

namespace {

TEST(SubtractiveRandomTest, KnownSequences) {
  struct Case {
    int32_t seed;
    int32_t first, second;
  };
  const Case cases[] = {
      {0, 1559595546, 1755192844},
      {42, 1434747710, 302596119},
      {1, 534011718, 237820880},
      {-1, 534011718, 237820880},  // the absolute value of the seed is used
  };
  for (const Case& c : cases) {
    engine::SubtractiveRandom r(c.seed);
    EXPECT_EQ(r.Next(), c.first) << c.seed;
    EXPECT_EQ(r.Next(), c.second) << c.seed;
  }
}

TEST(SubtractiveRandomTest, MinimumSeedDoesNotOverflowAndStaysInRange) {
  engine::SubtractiveRandom r(INT32_MIN);
  for (int i = 0; i < 1000; ++i) {
    const int32_t v = r.Next();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 2147483647);
  }
}

}  // namespace
