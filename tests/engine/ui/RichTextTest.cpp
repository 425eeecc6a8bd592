// Rich-text runs: titles and labels made of sizes, bold, grey colour and sprites, closing rules and
// text that only looks like a tag.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

TEST(RichTextTest, ATitleSplitsIntoSizedRuns) {
  const auto runs = RichText::Parse(
      "<size=9>Class </size><size=15.75><b>Game.Manager</b></size><size=9> Object </size>", 12.0f);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Class ");
  EXPECT_FLOAT_EQ(runs[0].size, 9.0f);
  EXPECT_FALSE(runs[0].bold);
  EXPECT_EQ(runs[1].text, "Game.Manager");
  EXPECT_FLOAT_EQ(runs[1].size, 15.75f);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].text, " Object ");
  EXPECT_FLOAT_EQ(runs[2].size, 9.0f);
}

TEST(RichTextTest, AClosingTagEndsOnlyItsOwnKind) {
  // A label that closes the size but never the colour.
  const auto runs = RichText::Parse("<size=15>Run</size>\n<size=9><color=#808080>says hi</size> after", 12.0f);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Run");
  EXPECT_EQ(runs[1].text, "\n");
  EXPECT_FALSE(runs[1].color.has_value());
  EXPECT_EQ(runs[2].text, "says hi");
  EXPECT_FLOAT_EQ(runs[2].size, 9.0f);
  ASSERT_TRUE(runs[2].color.has_value());
  EXPECT_TRUE(Color::Approximately(*runs[2].color, Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f), 1e-6f));
  EXPECT_EQ(runs[3].text, " after");
  EXPECT_FLOAT_EQ(runs[3].size, 12.0f);
  EXPECT_TRUE(runs[3].color.has_value());
}

TEST(RichTextTest, SpritesPercentSizesAndLiteralBrackets) {
  const auto runs = RichText::Parse("<sprite name=warning> [9:5:3] a<b <size=50%>half</size> </size> <sprite=2>", 20.0f);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].sprite, "warning");
  EXPECT_EQ(runs[1].text, " [9:5:3] a<b ");
  EXPECT_EQ(runs[2].text, "half");
  EXPECT_FLOAT_EQ(runs[2].size, 10.0f);
  EXPECT_EQ(runs[3].text, "  ");  // an unmatched closing tag is dropped
  EXPECT_EQ(runs[4].sprite, "2");
  EXPECT_EQ(RichText::StripTags("<b>x</b><unknown>y<color=nope>z"), "x<unknown>y<color=nope>z");
  EXPECT_EQ(RichText::StripTags("<COLOR=red>R</color><I>i</I>"), "Ri");
}

}  // namespace
}  // namespace engine
