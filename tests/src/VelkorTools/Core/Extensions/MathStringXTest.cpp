// Arithmetic, time and text helpers: the worked examples, the mended edges (division by zero, a zero
// duration, a leading separator, negative amounts) and the suffix ladder.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "VelkorTools/Core/Extensions/MathX.h"
#include "VelkorTools/Core/Extensions/StringX.h"
#include "VelkorTools/Core/Extensions/TimeX.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace MathStringXTests {

using VelkorTools::Core::Extensions::MathX;
using VelkorTools::Core::Extensions::StringX;
using VelkorTools::Core::Extensions::TimeX;

// The cases keep p = d * quotient + remainder: -7 / 2 gives -3 and -1, since 2 * -3 + -1 = -7. A
// divisor of 0 gives quotient 0 and hands p back as the remainder, as in 5 / 0, so the identity
// holds there too.
TEST(MathXTest, EuclidianDivisionTruncatesTowardZeroAndTheRemainderTakesTheSignOfP) {
  struct Case { int p, d, quotient, remainder; };
  const Case cases[] = {
      {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0}, {5, 0, 0, 5},
      {INT_MIN, -1, INT_MIN, 0},  // no int quotient: wraps instead of trapping
  };
  for (const Case& c : cases) {
    // 99 is no case's remainder, so a call that left r unwritten would fail the check below.
    int r = 99;
    EXPECT_EQ(MathX::EuclidianDivision(c.p, c.d, r), c.quotient) << c.p << " / " << c.d;
    EXPECT_EQ(r, c.remainder) << c.p << " / " << c.d;
  }
}

TEST(MathXTest, PgcdOfMagnitudesNeverDividesByZero) {
  struct Case { int a, b, gcd; };
  // Signs are dropped first, so (-12, -18) gives 6. With one zero the other magnitude is the
  // answer, and two zeros give 0. INT_MIN has magnitude 2^31, which no int holds; it has no factor
  // 3, so its divisor with 6 is 2.
  const Case cases[] = {{12, 18, 6}, {18, 12, 6}, {17, 5, 1}, {7, 7, 7}, {-12, 18, 6}, {-12, -18, 6},
                        {0, 9, 9},   {9, 0, 9},   {0, 0, 0},  {-9, 0, 9}, {INT_MIN, 6, 2}};
  for (const Case& c : cases) EXPECT_EQ(MathX::PGCD(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

TEST(MathXTest, InsideAndRemap) {
  // Both bounds belong to the range.
  EXPECT_TRUE(MathX::Inside(1.0f, 1.0f, 2.0f));
  EXPECT_TRUE(MathX::Inside(2.0f, 1.0f, 2.0f));
  EXPECT_FALSE(MathX::Inside(2.5f, 1.0f, 2.0f));
  // 5 lies halfway along 0..10 and so lands halfway along 100..200. The next two inputs lie
  // outside the source range and are clamped to the target's ends, not extrapolated.
  EXPECT_FLOAT_EQ(MathX::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
  EXPECT_FLOAT_EQ(MathX::Remap(-5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 100.0f);
  EXPECT_FLOAT_EQ(MathX::Remap(50.0f, 0.0f, 10.0f, 100.0f, 200.0f), 200.0f);
  // A source range of zero width has no slope to divide by; the result is the target's lower end.
  EXPECT_FLOAT_EQ(MathX::Remap(3.0f, 4.0f, 4.0f, 100.0f, 200.0f), 100.0f);
}

TEST(TimeXTest, ProgressionOnTheGameClockAndAZeroDurationIsAStepNeverNaN) {
  engine::Engine engine;
  // The clock has to move first: the starts below are set back from now by up to two seconds.
  engine.RunFrames(60);
  const float now = engine::Time::GameTime();
  ASSERT_GT(now, 0.5f);
  EXPECT_TRUE(TimeX::IsTimeUp(now, 0.0f));
  EXPECT_FALSE(TimeX::IsTimeUp(now, 0.1f));
  // Elapsed time equal to the duration already counts as up.
  EXPECT_TRUE(TimeX::IsTimeUp(now - 0.5f, 0.5f));
  // Progression is elapsed time over duration, here 0.25 / 1, clamped to 0..1 by the two cases
  // that follow.
  EXPECT_FLOAT_EQ(TimeX::TimeProgression(now - 0.25f, 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(TimeX::TimeProgression(now - 2.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(TimeX::TimeProgression(now + 1.0f, 1.0f), 0.0f);
  // Zero elapsed over zero duration would be NaN, which equals nothing and would fail this check.
  // The expected step is 1 from the start time onward and 0 before it.
  EXPECT_EQ(TimeX::TimeProgression(now, 0.0f), 1.0f);
  EXPECT_EQ(TimeX::TimeProgression(now - 1.0f, 0.0f), 1.0f);
  EXPECT_EQ(TimeX::TimeProgression(now + 1.0f, 0.0f), 0.0f);
}

TEST(StringXTest, SeparateThousandsGroupsDigitsAndNeverBeginsWithTheSeparator) {
  struct Case { int value; const char* separator; const char* text; };
  // Groups of three are counted from the right and the sign is no digit: -123456 has six digits,
  // so no separator may follow the minus. INT_MIN checks that the digits come out although its
  // magnitude does not fit in an int.
  const Case cases[] = {
      {1234567, ",", "1,234,567"}, {123456, " ", "123 456"}, {123456, ".", "123.456"}, {12, ",", "12"},
      {123, ",", "123"},           {1000, ",", "1,000"},     {0, ",", "0"},           {-1234, ",", "-1,234"},
      {-123456, ".", "-123.456"},  {INT_MIN, ",", "-2,147,483,648"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringX::SeparateThousands(c.value, c.separator), c.text) << c.value;
}

TEST(StringXTest, ToStringFormatedExamples) {
  struct Case { double value; const char* text; };
  // Below a thousand the value is rounded to two decimals, so 0.125 gives 0,13 and 999.995 reaches
  // 1000 and becomes 1K. From a thousand up the digits are cut: 12345 is 12.34K, not 12.35K. A
  // fraction of 00 disappears, as in 1005, while 1.50K keeps its last zero.
  const Case cases[] = {
      {0, "0"},          {0.5, "0,5"},          {12.5, "12,5"},         {999, "999"},      {1000, "1K"},
      {1005, "1K"},      {1500, "1.50K"},       {12345, "12.34K"},      {123456, "123.45K"}, {1234567, "1.23M"},
      {1e15, "1Q"},      {1e18, "1KQ"},         {-1500, "-1.50K"},      {-150, "-150"},    {-0.5, "-0,5"},
      {0.125, "0,13"},   {2.999, "3"},          {999.995, "1K"},        {0.004, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringX::ToStringFormated(c.value), c.text) << "double " << c.value;
    // A float keeps about seven digits: 1e15 is stored as 999999986991104, which cut digit by
    // digit would read 999.99T. The expected text is still 1Q.
    EXPECT_EQ(StringX::ToStringFormated(static_cast<float>(c.value)), c.text) << "float " << c.value;
  }
  EXPECT_EQ(StringX::ToStringFormated(0), "0");
  EXPECT_EQ(StringX::ToStringFormated(1500), "1.50K");
  EXPECT_EQ(StringX::ToStringFormated(-999), "-999");
  // 2147483647 is cut to 2.14B; rounding would give 2.15B.
  EXPECT_EQ(StringX::ToStringFormated(INT_MAX), "2.14B");
}

TEST(StringXTest, FormatTruncatesBeforeTheSuffixAndWritesADecimalCommaBelowAThousand) {
  struct Case { const char* number; const char* text; };
  // The input is already text, so nothing is rounded: 1299 stays 1.29K. A number that begins with
  // its point gains a leading 0, placed after any minus sign.
  const Case cases[] = {{"999.5", "999,5"}, {"1234.56", "1.23K"}, {"1299", "1.29K"}, {"", "0"},
                        {".5", "0,5"},      {"-.5", "-0,5"},       {"100000", "100K"}};
  for (const Case& c : cases) EXPECT_EQ(StringX::Format(c.number), c.text) << c.number;
}

TEST(StringXTest, SuffixLadder) {
  struct Case { int thousands; const char* suffix; };
  // The argument counts groups of three digits. After the five letters K, M, B, T, Q the ladder
  // starts again with one more Q behind it: 6 is K + Q, 11 is K + QQ, 16 is K + QQQ. Zero and
  // negative counts have no suffix.
  const Case cases[] = {{0, ""}, {-3, ""}, {1, "K"}, {2, "M"}, {3, "B"}, {4, "T"}, {5, "Q"},
                        {6, "KQ"}, {10, "QQ"}, {11, "KQQ"}, {16, "KQQQ"}};
  for (const Case& c : cases) EXPECT_EQ(StringX::GetSuffix(c.thousands), c.suffix) << c.thousands;
}

}  // namespace MathStringXTests
