/*
 * Checks colours held as floats against the same colours held as bytes, as hex text and as hue,
 * saturation and value. Bytes must survive the trip through floats unchanged, while floats are
 * rounded and clamped on their way to bytes. The hex tests compare parsed colours as bytes, so
 * they rest on that conversion. The last test covers blending and the operators, which treat alpha
 * like any other channel.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(ColorTest, Color32RoundTripsEveryByte) {
  for (int v = 0; v < 256; ++v) {
    const auto byte = static_cast<uint8_t>(v);
    // Blue runs against the other channels, so swapping it with one of them would show.
    const Color32 original{byte, byte, static_cast<uint8_t>(255 - v), byte};
    const Color asFloat = original;
    ASSERT_EQ(Color32(asFloat), original) << v;
  }
}

TEST(ColorTest, Color32RoundsAndClamps) {
  // 0.5 * 255 is 127.5 and rounds up to 128; 0.2 * 255 is 51. Values outside 0 to 1 end at 0 or
  // 255.
  EXPECT_EQ(Color32(Color(0.5f, 1.5f, -1.0f, 0.2f)), Color32(128, 255, 0, 51));
  // Just either side of a half: 0.0019 * 255 is about 0.48 and gives 0, while 0.002 * 255 is 0.51
  // and gives 1.
  EXPECT_EQ(Color32(Color(0.498f, 0.0019f, 0.002f, 1.0f)), Color32(127, 0, 1, 255));
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
}

TEST(ColorTest, FromHex) {
  struct Case { const char* text; std::optional<Color32> expected; };
  // The # is optional and alpha defaults to 255. Short forms double each digit, so F80 is FF, 88,
  // 00, or 255, 136, 0. Other lengths fail, and so does a space, even where the length is right.
  const Case cases[] = {
      {"#FF8000", Color32(255, 128, 0, 255)}, {"#ff800040", Color32(255, 128, 0, 64)},
      {"00FF00", Color32(0, 255, 0, 255)},    {"#F80", Color32(255, 136, 0, 255)},
      {"#F808", Color32(255, 136, 0, 136)},   {"", std::nullopt},
      {"#", std::nullopt},                    {"#12345", std::nullopt},
      {"#GG0000", std::nullopt},              {"#FF00001122", std::nullopt},
      {"# FF000", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Color> parsed = Color::FromHex(c.text);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(Color32(*parsed), *c.expected) << c.text;
    }
  }
  // 0.5 becomes 128, hex 80, and 0.25 becomes 63.75, rounded to 64, hex 40.
  EXPECT_EQ(Color(1, 0.5f, 0, 0.25f).ToHexRGBA(), "FF800040");
  EXPECT_EQ(Color::Red().ToHexRGB(), "FF0000");
}

TEST(ColorTest, HsvConversions) {
  struct Case { float h, s, v; Color rgb; };
  // Hue is a fraction of the full circle, so green is at 1/3. In the last row the lowest channel
  // is 0.8 * (1 - 0.5) = 0.4.
  const Case cases[] = {
      {0, 1, 1, Color::Red()},       {1.0f / 3, 1, 1, Color::Green()}, {2.0f / 3, 1, 1, Color::Blue()},
      {0.5f, 1, 1, Color::Cyan()},   {0, 0, 0.5f, Color::Gray()},      {5.0f / 6, 1, 1, Color::Magenta()},
      {0.5f, 0.5f, 0.8f, Color(0.4f, 0.8f, 0.8f)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Color::Approximately(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << c.h << " " << c.s << " " << c.v;
    // Starting at -1 makes an output that is never written fail the checks.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    // Grey has no hue of its own, so the hue is compared only for colours with some saturation.
    if (c.s > 0) {
      EXPECT_NEAR(h, c.h, 1e-5f);
    }
  }
  // With false as the last argument, a value of 2 is limited to 1.
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2.0f, false), Color::White());
}

TEST(ColorTest, LerpClampsAndOperatorsWorkPerChannel) {
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Red() * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
  // Alpha is subtracted too: 1 - 1 leaves 0.
  EXPECT_EQ(Color::White() - Color::Red(), Color(0, 1, 1, 0));
  EXPECT_EQ(Color::Red() * 0.5f, Color(0.5f, 0, 0, 0.5f));
}

}  // namespace
}  // namespace engine
