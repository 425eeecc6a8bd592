// Text layout over DejaVu Sans: line breaking, rich-text sizes and colours, alignment, truncation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RichText.h"

namespace engine::test {
namespace {

// Lays out parsed rich text in boxes of known size and checks the resulting lines, glyph quads and
// colours without drawing anything. RichText::Parse turns a string into runs, Box supplies the
// settings, and TextLayout::Layout combines them; Ink reduces the result to one rectangle for the
// alignment checks. Expected sizes are mostly measured from the default font, not written as
// constants, so the font has to load before a case can run. The base size of 20 matches the size
// passed to Parse.
TextLayoutSettings Box(float width, float height, TextAnchor alignment = TextAnchor::UpperLeft) {
  TextLayoutSettings s;
  s.size = Vector2(width, height);
  s.alignment = alignment;
  s.baseSize = 20.0f;
  return s;
}

// The glyphs' box.
Rect Ink(const TextLayoutResult& layout) {
  // The box starts inside out, so the first glyph sets all four edges. With no glyphs it would
  // stay inverted, so callers need text that has ink.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const PlacedGlyph& g : layout.glyphs) {
    x0 = std::min(x0, g.quad.XMin());
    y0 = std::min(y0, g.quad.YMin());
    x1 = std::max(x1, g.quad.XMax());
    y1 = std::max(y1, g.quad.YMax());
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so the cases can use
  // Font::Default() without checking it again.
  void SetUp() override { ASSERT_TRUE(Font::Default()) << "fonts-dejavu-core is needed"; }
};

TEST_F(TextLayoutTest, WrapsAtTheLastSpaceThatFitsAndBreaksLongWordsAnywhere) {
  // Infinite width keeps Measure from wrapping, so x is the natural width of the word.
  const float word = TextLayout::Measure(RichText::Parse("word", 20), INFINITY, 1).x;
  const float space = Font::Default()->Advance(' ', 20);
  // Room for two words and a bit: three words make two lines.
  const TextLayoutResult two =
      TextLayout::Layout(RichText::Parse("word word word", 20), Box(word * 2 + space + 2, 200));
  // Three words need 3 words and 2 spaces of width, but the box holds 2 words, 1 space and 2 units
  // to spare, so the third word moves down.
  EXPECT_EQ(two.lineCount, 2);
  EXPECT_EQ(two.glyphs.size(), 12u);  // spaces have no ink
  // A word wider than the line breaks inside it.
  const TextLayoutResult broken = TextLayout::Layout(RichText::Parse("wordwordword", 20), Box(word * 1.5f, 200));
  // The text is about as wide as two full lines, but a line can only end between glyphs. The width
  // left over at the line ends pushes the last of the text onto a third line.
  EXPECT_EQ(broken.lineCount, 3);
  // Without wrapping only newlines break.
  TextLayoutSettings overflow = Box(10, 200);
  overflow.wrap = false;
  // The box is 10 wide, narrower than a single word, so wrapping would have given more than the
  // two lines the newline makes.
  EXPECT_EQ(TextLayout::Layout(RichText::Parse("word word\nword", 20), overflow).lineCount, 2);
}

TEST_F(TextLayoutTest, SizeTagsRaiseTheLineAndColourTagsColourTheirGlyphs) {
  const std::vector<TextRun> runs = RichText::Parse("a<size=40>B</size>\nc<color=#ff0000>d</color>", 20);
  const TextLayoutResult layout = TextLayout::Layout(runs, Box(500, 500));
  ASSERT_EQ(layout.glyphs.size(), 4u);
  // Glyphs come in text order: a, B, c, d. The factor sits below 2 because the two letters have
  // different shapes, not just different sizes.
  EXPECT_GT(layout.glyphs[1].quad.height, layout.glyphs[0].quad.height * 1.7f);
  const float small = Font::Default()->LineHeight(20), large = Font::Default()->LineHeight(40);
  // The first line mixes sizes 20 and 40 and takes the height of the larger; the second holds only
  // size 20. The total is therefore one large and one small line height.
  EXPECT_NEAR(layout.extent.y, small + large, 0.01f);
  EXPECT_EQ(layout.glyphs[2].color, Color::White());
  EXPECT_EQ(layout.glyphs[3].color, Color(1, 0, 0, 1));
}

TEST_F(TextLayoutTest, ColourTagsKeepTheTextsAlpha) {
  TextLayoutSettings s = Box(500, 500);
  s.color = Color(1, 1, 1, 0.5f);
  const TextLayoutResult layout = TextLayout::Layout(RichText::Parse("<color=#00ff00>x</color>", 20), s);
  ASSERT_EQ(layout.glyphs.size(), 1u);
  // The tag supplies red, green and blue, while the 0.5 alpha comes from the settings' colour.
  EXPECT_EQ(layout.glyphs[0].color, Color(0, 1, 0, 0.5f));
}

TEST_F(TextLayoutTest, AlignmentPlacesTheInkInTheBox) {
  const std::vector<TextRun> runs = RichText::Parse("Hi", 20);
  const Rect left = Ink(TextLayout::Layout(runs, Box(300, 100, TextAnchor::UpperLeft)));
  const Rect centre = Ink(TextLayout::Layout(runs, Box(300, 100, TextAnchor::MiddleCenter)));
  const Rect right = Ink(TextLayout::Layout(runs, Box(300, 100, TextAnchor::LowerRight)));
  EXPECT_LT(left.XMin(), 5.0f);
  // Layout's y axis points up, so text at the top of a box 100 high has its upper edge near 100.
  // The margins allow for the space a font leaves around the ink.
  EXPECT_GT(left.YMax(), 80.0f);
  EXPECT_NEAR(centre.Center().x, 150.0f, 3.0f);
  EXPECT_NEAR(centre.Center().y, 50.0f, 6.0f);
  EXPECT_GT(right.XMax(), 295.0f);
  EXPECT_LT(right.YMin(), 10.0f);
}

TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheBoxButKeepsTheFirst) {
  const std::vector<TextRun> runs = RichText::Parse("one\ntwo\nthree", 20);
  const float line = Font::Default()->LineHeight(20);
  // Two lines fit in 2.5 line heights and a third would need 3.
  EXPECT_EQ(TextLayout::Layout(runs, Box(300, line * 2.5f)).lineCount, 2);
  // A height of 1 cannot hold even one line, yet the first is kept, so a box that is too low still
  // shows some text.
  EXPECT_EQ(TextLayout::Layout(runs, Box(300, 1)).lineCount, 1);
  TextLayoutSettings overflow = Box(300, line * 2.5f);
  overflow.truncate = false;
  EXPECT_EQ(TextLayout::Layout(runs, overflow).lineCount, 3);
}

TEST_F(TextLayoutTest, GlyphsAreBakedAtTheOnScreenSize) {
  TextLayoutSettings s = Box(500, 500);
  s.pixelsPerUnit = 3.0f;
  const TextLayoutResult sharp = TextLayout::Layout(RichText::Parse("H", 20), s);
  ASSERT_EQ(sharp.glyphs.size(), 1u);
  // The quad keeps its canvas size whatever the bake size.
  const TextLayoutResult plain = TextLayout::Layout(RichText::Parse("H", 20), Box(500, 500));
  EXPECT_NEAR(sharp.glyphs[0].quad.height, plain.glyphs[0].quad.height, 0.5f);
  // Size 20 at 3 pixels per unit is baked at 60, so the baked box is about three times as high as
  // the quad in canvas units. The slack of 1.5 pixels covers rounding to whole pixels.
  const Glyph& baked = Font::Default()->GetGlyph('H', 60);
  EXPECT_NEAR(baked.box.height, plain.glyphs[0].quad.height * 3.0f, 1.5f);
}

TEST_F(TextLayoutTest, MalformedUtf8AndMissingGlyphsStillLayOut) {
  const TextLayoutResult layout = TextLayout::Layout(RichText::Parse(std::string("a\xff\xfe b\xe2\x82", 1) + "c", 20),
                                                     Box(500, 500));
  EXPECT_GE(layout.glyphs.size(), 2u);
}

// The log view's icons: the sprite is drawn one em wide after the text before it, untinted; an unknown
// name (or the index form) keeps its blank em.
TEST_F(TextLayoutTest, InlineSpritesDrawTheNamedPictureInTheirEm) {
  const TextLayoutResult layout =
      TextLayout::Layout(RichText::Parse("a<sprite name=warning><color=#ff0000>b</color>", 20), Box(500, 500));
  // The sprite takes a place in the glyph list between a and b, so it is told apart by its sprite
  // pointer.
  ASSERT_EQ(layout.glyphs.size(), 3u);
  const PlacedGlyph& icon = layout.glyphs[1];
  ASSERT_NE(icon.sprite, nullptr);
  // The tag gives the bare name; the lookup happens under the "TextSprites/" prefix.
  EXPECT_EQ(icon.sprite, SpriteLibrary::Find("TextSprites/warning"));
  EXPECT_FLOAT_EQ(icon.quad.width, 20.0f);
  // Two units of tolerance on either side allow for letters whose ink does not start or end
  // exactly at their advance.
  EXPECT_GE(icon.quad.XMin(), layout.glyphs[0].quad.XMax() - 2.0f);
  EXPECT_LE(icon.quad.XMax(), layout.glyphs[2].quad.XMin() + 2.0f);
  EXPECT_EQ(icon.color, Color::White());
  for (const char* missing : {"<sprite name=nothing>", "<sprite=0>"}) {
    const TextLayoutResult blank = TextLayout::Layout(RichText::Parse(std::string("a") + missing + "b", 20), Box(500, 500));
    // Only a and b remain, so an icon that cannot be resolved adds no glyph at all, not one with a
    // null sprite.
    EXPECT_EQ(blank.glyphs.size(), 2u) << missing;
  }
}

}  // namespace
}  // namespace engine::test
