// Random draws (order of draws from the engine's generator, the no-duplicate pool, weighted picks and
// their errors), vector and rotation helpers, colours and single-colour textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "VelkorTools/Core/Extensions/ColorExtensions.h"
#include "VelkorTools/Core/Extensions/QuaternionX.h"
#include "VelkorTools/Core/Extensions/RandomX.h"
#include "VelkorTools/Core/Extensions/RectX.h"
#include "VelkorTools/Core/Extensions/VectorX.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace RandomVectorColorXTests {

using VelkorTools::Core::Extensions::ColorExtensions;
using VelkorTools::Core::Extensions::QuaternionX;
using VelkorTools::Core::Extensions::RandomX;
using VelkorTools::Core::Extensions::RectX;
using VelkorTools::Core::Extensions::VectorX;
using engine::Random;
using engine::Vector2;
using engine::Vector3;

// The no-duplicate draw as a list of the remaining values would make it.
std::vector<int> NaiveNoDuplicate(int min, int max, int count) {
  std::vector<int> pool;
  // max is excluded. If min is not below max the pool stays empty and nothing is drawn.
  for (int v = min; v < max; ++v) pool.push_back(v);
  // Slots start at 0 and keep it when the pool runs out. count must not be negative, since the
  // cast would turn it into a huge size.
  std::vector<int> numbers(static_cast<size_t>(count), 0);
  for (int& number : numbers) {
    if (pool.empty()) break;
    // One integer draw per number, with the upper bound excluded so that the index stays inside
    // the pool.
    const int index = Random::Range(0, static_cast<int>(pool.size()));
    number = pool[static_cast<size_t>(index)];
    // Erasing keeps the rest in ascending order: index 1 of {5, 6, 7} gives 6 and leaves {5, 7}.
    // Moving the last value into the gap would make later indices name other values and change the
    // sequence.
    pool.erase(pool.begin() + index);
  }
  return numbers;
}

TEST(RandomXTest, NoDuplicateNumbersAreTheDrawsOfTheOrderedPool) {
  struct Case { int min, max, count; };
  // Covers a pool drawn completely and in part, negative bounds, more numbers than values (5..8
  // asked for 4), an empty range and a reversed one.
  const Case cases[] = {{0, 10, 10}, {0, 10, 4}, {-20, 30, 50}, {5, 8, 4}, {3, 3, 2}, {7, 2, 3}, {0, 200, 120}};
  for (const Case& c : cases) {
    Random::InitState(11);
    const std::vector<int> expected = NaiveNoDuplicate(c.min, c.max, c.count);
    // The same seed again, so both sides get the same draws and must agree in order, not merely
    // hold the same values.
    Random::InitState(11);
    EXPECT_EQ(RandomX::GetRandomNumbers(c.min, c.max, c.count, true), expected) << c.min << ".." << c.max;
  }
  Random::InitState(3);
  std::vector<int> three = RandomX::GetRandomNumbers(5, 8, 4, true);
  EXPECT_EQ(three[3], 0);
  // Only the three drawn values are sorted; the filler 0 in the fourth slot must stay last.
  std::sort(three.begin(), three.begin() + 3);
  EXPECT_EQ(three, (std::vector<int>{5, 6, 7, 0}));
}

TEST(RandomXTest, NoDuplicateNumbersOverTheWholeIntRangeHoldNoPool) {
  Random::InitState(5);
  // The range holds 2^32 - 1 values, a count beyond int and about 16 GiB if listed as ints, so the
  // draw has to work without a list.
  const std::vector<int> numbers = RandomX::GetRandomNumbers(INT_MIN, INT_MAX, 1000, true);
  // A set drops repeats, so 1000 entries mean that all the numbers differ.
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 1000u);
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), INT_MAX), 0);
}

TEST(RandomXTest, NumbersWithDuplicatesAreIntegerDrawsInOrderAndANegativeCountIsAnError) {
  Random::InitState(9);
  std::vector<int> expected;
  // Each number is one integer draw from 2, 3 or 4, as 5 is excluded.
  for (int i = 0; i < 6; ++i) expected.push_back(Random::Range(2, 5));
  Random::InitState(9);
  EXPECT_EQ(RandomX::GetRandomNumbers(2, 5, 6, false), expected);

  engine::LogCapture log;
  // A negative count gives an empty list with or without duplicates allowed, even INT_MIN, which
  // has no positive counterpart.
  EXPECT_TRUE(RandomX::GetRandomNumbers(0, 10, -1, true).empty());
  EXPECT_TRUE(RandomX::GetRandomNumbers(0, 10, INT_MIN, false).empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "negative"));
}

TEST(RandomXTest, WeightedPickFollowsTheRunningSums) {
  for (uint32_t seed = 0; seed < 200; ++seed) {
    // The running sums are 1 and 1, so the first already reaches the largest possible draw and
    // index 1 cannot be chosen.
    Random::InitState(seed);
    EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray({1.0f, 0.0f}), 0);
  }
  // The pick is the first running sum reaching a draw in [0, 6].
  Random::InitState(21);
  std::vector<int> expected;
  for (int i = 0; i < 50; ++i) {
    const float draw = Random::Range(0.0f, 6.0f);
    // The sums are 1, 3 and 6: a draw of 2.4 passes 1 and is reached by 3, giving index 1. A draw
    // equal to a sum belongs to that index, hence <=.
    expected.push_back(draw <= 1.0f ? 0 : draw <= 3.0f ? 1 : 2);
  }
  Random::InitState(21);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray({1.0f, 2.0f, 3.0f}), expected[i]);
}

TEST(RandomXTest, AZeroDrawPicksTheFirstIndexEvenWithoutWeight) {
  // Find how many draws from seed 1 come before one whose 23 bits are all 0 (a float draw of exactly 0).
  Random::InitState(1);
  int before = 0;
  while ((Random::NextUInt() & 0x7FFFFFu) != 0) ++before;
  Random::InitState(1);
  // Skips exactly the draws counted above, leaving the zero draw as the next one the pick
  // consumes.
  for (int i = 0; i < before; ++i) Random::NextUInt();
  // The first running sum is 0 and reaches a draw of 0, so index 0 wins despite its zero weight.
  // The pick after it draws more than 0 and moves on to index 1.
  EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray({0.0f, 1.0f}), 0);
  EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray({0.0f, 1.0f}), 1);
}

TEST(RandomXTest, WeightedPickOfAnEmptyListIsAnError) {
  engine::LogCapture log;
  // Both overloads log an error on an empty list. The index form answers -1, which is no valid
  // index, so callers must check before using it.
  EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray(std::vector<float>{}), -1);
  EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray(std::vector<RandomX::WeightedValue<std::string>>{}), "");
  EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                          [](const engine::LogEntry& e) { return e.type == engine::LogType::Error; }),
            2);
  const std::vector<RandomX::WeightedValue<std::string>> values{{"never", 0.0f}, {"always", 2.0f}};
  // The weights keep the order of the values, so a picked index can be used on either list.
  EXPECT_EQ(RandomX::WeightedValue<std::string>::GetWeights(values), (std::vector<float>{0.0f, 2.0f}));
  Random::InitState(4);
  EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray(values), "always");
}

TEST(RandomXTest, RandomVectorsTakeTheNegativeExtentFromMinAndDrawXFirst) {
  Random::InitState(8);
  // The min vector holds sizes, negated for the lower bound: 1 and 2 give -1..2. Each draw has its
  // own statement because C++ does not fix the order in which function arguments are evaluated.
  const float x = Random::Range(-1.0f, 2.0f);
  const float y = Random::Range(-3.0f, 4.0f);
  const float z = Random::Range(-5.0f, 6.0f);
  Random::InitState(8);
  EXPECT_EQ(RandomX::RandomVector3(Vector3(1, 3, 5), Vector3(2, 4, 6)), Vector3(x, y, z));
  // The same seed gives the same x and y as the 3D form, because z is drawn last.
  Random::InitState(8);
  EXPECT_EQ(RandomX::RandomVector2(Vector2(1, 3), Vector2(2, 4)), Vector2(x, y));
  Random::InitState(8);
  // The 2 and 6 of the rectangle are halved to 1 and 3 and spread to both sides of (10, 20), which
  // acts as the centre here.
  const float px = 10.0f + Random::Range(-1.0f, 1.0f);
  const float py = 20.0f + Random::Range(-3.0f, 3.0f);
  Random::InitState(8);
  EXPECT_EQ(RectX::GetRandomPosition(engine::Rect(10, 20, 2, 6)), Vector2(px, py));
}

TEST(RandomXTest, DirectionDrawTiltsSidewaysBySineOfDegrees) {
  const Vector3 dir(0, 0, 2);
  Random::InitState(2);
  // The sine of 0 is 0, so dir comes back unchanged whatever is drawn.
  EXPECT_EQ(RandomX::RandomVector3(dir, 0.0f, false), dir);
  for (uint32_t seed = 0; seed < 20; ++seed) {
    Random::InitState(seed);
    // Subtracting dir leaves just the sideways part that was added.
    const Vector3 tilt = RandomX::RandomVector3(dir, 90.0f, false) - dir;
    // The tilt is perpendicular to dir for every seed tried; the draw changes where it points, not
    // how long it is.
    EXPECT_NEAR(Vector3::Dot(tilt, dir), 0.0f, 1e-4f);
    // At 90 degrees the sine is 1, so the tilt has the full length of the cross product (-2.24,
    // 2.2, 0), about 3.14.
    EXPECT_NEAR(tilt.Magnitude(), Vector3::Cross(dir, Vector3(1.1f, 1.12f, 1.8f)).Magnitude(), 1e-4f);
  }
  // 30 degrees: the tilt is half the side's length.
  Random::InitState(6);
  const Vector3 half = RandomX::RandomVector3(dir, 30.0f, false) - dir;
  EXPECT_NEAR(half.Magnitude(), 0.5f * Vector3::Cross(dir, Vector3(1.1f, 1.12f, 1.8f)).Magnitude(), 1e-4f);
}

TEST(RandomXTest, RayDirectionIsUnitAndIndependentOfLength) {
  const Vector3 direction(0, 1, 0);
  Random::InitState(12);
  const engine::Ray a = RandomX::RandomRay(Vector3(1, 2, 3), direction, Vector2(10, 40), 1.0f);
  Random::InitState(12);
  // Same seed, other length: the direction must agree, so the length may not affect the tilt or
  // survive normalising.
  const engine::Ray b = RandomX::RandomRay(Vector3(1, 2, 3), direction, Vector2(10, 40), 25.0f);
  EXPECT_EQ(a.origin, Vector3(1, 2, 3));
  EXPECT_NEAR(a.direction.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR((a.direction - b.direction).Magnitude(), 0.0f, 1e-6f);
  Random::InitState(12);
  // A spread of (0, 0) leaves no tilt, so the given unit direction returns as it was.
  EXPECT_EQ(RandomX::RandomRay(Vector3(), direction, Vector2(0, 0), 3.0f).direction, direction);
}

TEST(QuaternionXTest, EqualWithinAToleranceInDegreesAndRandomRotationDrawsThreeAngles) {
  const engine::Quaternion a = engine::Quaternion::Euler(0, 10, 0);
  const engine::Quaternion b = engine::Quaternion::Euler(0, 15, 0);
  // The rotations are 5 degrees apart, and the tolerances 5.1 and 4.9 bracket that. Identical
  // rotations pass even at tolerance 0.
  EXPECT_TRUE(QuaternionX::IsEqualTo(a, b, 5.1f));
  EXPECT_FALSE(QuaternionX::IsEqualTo(a, b, 4.9f));
  EXPECT_TRUE(QuaternionX::IsEqualTo(a, a, 0.0f));
  Random::InitState(30);
  const float r1 = Random::Range(-1.0f, 1.0f);
  const float r2 = Random::Range(-1.0f, 1.0f);
  const float r3 = Random::Range(-1.0f, 1.0f);
  Random::InitState(30);
  // Each draw in -1..1 is scaled to -180..180 degrees, in x, y, z order. The comparison uses an
  // angle, not exact components.
  EXPECT_TRUE(QuaternionX::IsEqualTo(RandomX::RandomQuaternion(),
                                     engine::Quaternion::Euler(180 * r1, 180 * r2, 180 * r3), 1e-3f));
}

TEST(VectorXTest, ShufflesNameTheReceivingAxesAndLerpClamps) {
  const Vector2 v(1, 2);
  // The letters say where x and then y go: ZX sends x = 1 to Z and y = 2 to X, giving (2, 0, 1).
  // The axis not named is 0.
  EXPECT_EQ(VectorX::ToVector3ZX(v), Vector3(2, 0, 1));
  EXPECT_EQ(VectorX::ToVector3YZ(v), Vector3(0, 1, 2));
  EXPECT_EQ(VectorX::ToVector3ZY(v), Vector3(0, 2, 1));
  EXPECT_EQ(VectorX::ToVector2XZ(Vector3(1, 2, 3)), Vector2(1, 3));
  // The vector serves as a range from x to y: 10 + 0.25 * 10 = 12.5. Factors outside 0..1 stop at
  // the ends.
  EXPECT_FLOAT_EQ(VectorX::Lerp(Vector2(10, 20), 0.25f), 12.5f);
  EXPECT_FLOAT_EQ(VectorX::Lerp(Vector2(10, 20), 4.0f), 20.0f);
  EXPECT_FLOAT_EQ(VectorX::Lerp(Vector2(10, 20), -4.0f), 10.0f);
}

TEST(ColorExtensionsTest, HexTextAndItsBadForms) {
  const engine::Color orange = ColorExtensions::HexToColor("FF8000");
  // Hex 80 is 128, hence 128 / 255 and not exactly one half. Six digits carry no alpha, so it is
  // 1.
  EXPECT_EQ(orange, engine::Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
  // Lower case is accepted, and text after the sixth digit is ignored.
  EXPECT_EQ(ColorExtensions::HexToColor("ff8000zz"), orange);
  engine::LogCapture log;
  // Too short, led by a #, or holding a letter that is no hex digit: each gives black and one log
  // entry, five in all.
  for (const char* bad : {"", "FF80", "FF800", "#FF8000", "GG8000"}) {
    EXPECT_EQ(ColorExtensions::HexToColor(bad), engine::Color::Black()) << bad;
  }
  EXPECT_EQ(log.Entries().size(), 5u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GG8000"));
}

TEST(ColorExtensionsTest, ChannelSwapsAndASingleColourTexture) {
  const engine::Color a(0.1f, 0.2f, 0.3f, 0.4f);
  const engine::Color b(0.5f, 0.6f, 0.7f, 0.8f);
  // Red, green and blue come from the second colour, while the first keeps its alpha of 0.4.
  EXPECT_EQ(ColorExtensions::WithColor(a, b), engine::Color(0.5f, 0.6f, 0.7f, 0.4f));
  EXPECT_EQ(ColorExtensions::WithAlpha(a, 1.0f), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
  const auto texture = ColorExtensions::ToTexture2D(engine::Color(1.0f, 0.0f, 0.0f, 0.5f), 3, 2);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  for (int y = 0; y < 2; ++y) {
    // Alpha 0.5 * 255 = 127.5 is stored as 128. Every pixel is read, so a fill that missed a row
    // or column would show.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(texture->GetPixel(x, y), engine::Color32(255, 0, 0, 128));
  }
}

}  // namespace RandomVectorColorXTests
