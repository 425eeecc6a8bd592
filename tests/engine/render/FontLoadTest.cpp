// Font files: the fonts of the font package load, and damaged copies of DejaVu Sans, each sound enough in its
// table directory to have reached stb_truetype before, are refused with an error naming the file and the fault.
#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine::test {
namespace {

const std::string c_fontFolder = "/usr/share/fonts/truetype/dejavu/";

using Bytes = std::vector<unsigned char>;

// A file that can't be opened gives an empty vector, not an error, so the caller has to check. The
// stream buffer iterators copy raw bytes and skip no whitespace.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Font files store numbers with the high byte first, so they are put together byte by byte,
// whatever the order of the host. The result is 32 bits wide so that Get32 can shift it by 16
// without loss. Neither function checks that the offset lies inside the file.
uint32_t Get16(const Bytes& b, size_t at) { return uint32_t{b[at]} << 8 | b[at + 1]; }
uint32_t Get32(const Bytes& b, size_t at) { return Get16(b, at) << 16 | Get16(b, at + 2); }
// Keeps the low 16 bits of v, which lets callers write a negative number in two's complement.
void Put16(Bytes& b, size_t at, uint32_t v) {
  b[at] = static_cast<unsigned char>(v >> 8), b[at + 1] = static_cast<unsigned char>(v);
}
void Put32(Bytes& b, size_t at, uint32_t v) { Put16(b, at, v >> 16), Put16(b, at + 2, v & 0xFFFF); }

// Where the directory entry of a table is, and where the table starts.
size_t Entry(const Bytes& b, const char* tag) {
  // The table count is at byte 4 and the 16-byte entries start at byte 12. Within an entry the tag
  // comes first, the table's offset is at 8 and its length at 12, the places that Table and the
  // damage cases use.
  for (size_t i = 0, n = Get16(b, 4); i < n; ++i)
    if (std::memcmp(&b[12 + 16 * i], tag, 4) == 0) return 12 + 16 * i;
  // ASSERT can't be used in a function that returns a value, so the failure is recorded and the
  // caller goes on with offset 0.
  ADD_FAILURE() << "no table " << tag;
  return 0;
}
size_t Table(const Bytes& b, const char* tag) { return Get32(b, Entry(b, tag) + 8); }

// The glyph stb_truetype maps a code point to, and where its outline starts in the file.
int GlyphOf(const Bytes& b, uint32_t codepoint) {
  stbtt_fontinfo info{};
  EXPECT_TRUE(stbtt_InitFont(&info, b.data(), 0));
  return stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
}
size_t LocaAt(const Bytes& b, int glyph) {
  // A 1 here means that loca holds 4-byte offsets; otherwise they are 2 bytes wide.
  const bool longOffsets = Get16(b, Table(b, "head") + 50) == 1;
  return Table(b, "loca") + glyph * (longOffsets ? 4 : 2);
}
size_t Outline(const Bytes& b, int glyph) {
  const bool longOffsets = Get16(b, Table(b, "head") + 50) == 1;
  const size_t at = LocaAt(b, glyph);
  // Short offsets are stored halved: a stored 100 means byte 200 of glyf.
  return Table(b, "glyf") + (longOffsets ? Get32(b, at) : Get16(b, at) * 2);
}

// The character map stb_truetype reads: the last Unicode one in the list.
size_t CharacterMap(const Bytes& b) {
  const size_t cmap = Table(b, "cmap");
  size_t chosen = 0;
  for (size_t i = 0, n = Get16(b, cmap + 2); i < n; ++i) {
    const size_t record = cmap + 4 + 8 * i;
    const uint32_t platform = Get16(b, record), encoding = Get16(b, record + 2);
    // Platform 0 is Unicode; platform 3 is Windows, where encodings 1 and 10 are its Unicode maps.
    // There is no break, so a later match replaces an earlier one, and chosen stays 0 when nothing
    // matches.
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = cmap + Get32(b, record + 4);
  }
  return chosen;
}

// Loads bytes as a font file, collecting the errors it logs.
std::shared_ptr<Font> LoadBytes(const Bytes& bytes, const std::string& path, std::vector<std::string>& errors) {
  // The stream is a temporary that closes at the end of this statement, so all bytes are in the
  // file before Font::Load opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The listener writes to the caller's vector by reference, so it must be removed before this
  // function returns.
  const ListenerHandle listener =
      Log::MessageReceived().AddListener([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(message);
      });
  std::shared_ptr<Font> font = Font::Load(path);
  Log::MessageReceived().RemoveListener(listener);
  // Tests draw glyphs after this, so a loaded font has to manage without its file.
  std::filesystem::remove(path);
  return font;
}

class FontLoadTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so without the font package every
  // test of this fixture fails here with the message, not on an empty buffer.
  void SetUp() override {
    m_sans = ReadFile(c_fontFolder + "DejaVuSans.ttf");
    ASSERT_FALSE(m_sans.empty()) << "fonts-dejavu-core is needed";
  }
  Bytes m_sans;
};

TEST_F(FontLoadTest, EveryFontOfTheFontPackageLoadsAndDraws) {
  int fonts = 0;
  for (const auto& file : std::filesystem::directory_iterator(c_fontFolder)) {
    if (file.path().extension() != ".ttf") continue;
    ++fonts;
    std::vector<std::string> errors;
    const std::shared_ptr<Font> font = LoadBytes(ReadFile(file.path()), ::testing::TempDir() + "font.ttf", errors);
    ASSERT_TRUE(font) << file.path() << ": " << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(font->HasGlyph('A'));
    EXPECT_GT(font->GetGlyph(U'\u00e9', 40).page, -1) << file.path();  // a composite glyph
  }
  // Keeps the loop from passing on a folder with few or no fonts in it.
  EXPECT_GE(fonts, 4);
}

TEST_F(FontLoadTest, DamagedFontsAreRefusedWithTheFileAndTheFault) {
  const int a = GlyphOf(m_sans, 'A'), eAcute = GlyphOf(m_sans, U'\u00e9');
  // An outline begins with its contour count, and a negative count marks a composite glyph. The
  // cast brings back the sign that Get16 drops. The two cases that damage the parts of é rely on
  // this.
  ASSERT_LT(static_cast<int16_t>(Get16(m_sans, Outline(m_sans, eAcute))), 0) << "é should be a composite glyph";
  // Measured on the sound font and captured by the cases; the offsets hold in each copy because no
  // case that uses them moves a table.
  const size_t head = Table(m_sans, "head"), hhea = Table(m_sans, "hhea"), map = CharacterMap(m_sans);
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* fault;
  };
  // Each case breaks one thing and leaves the rest sound, so the fault it names is the one that
  // gets reported. For outlines out of order, the start of 'A' is put 4 bytes after the start of
  // the next glyph. That case reads and writes loca entries as 32 bits, so it needs a font with
  // long offsets.
  const std::vector<Case> cases = {
      {"cut to the header", [](Bytes& b) { b.resize(11); }, "too short for a font"},
      {"a font collection", [](Bytes& b) { std::memcpy(b.data(), "ttcf", 4); }, "not a single TrueType font"},
      {"a table past the end", [](Bytes& b) { Put32(b, Entry(b, "hmtx") + 12, static_cast<uint32_t>(b.size())); },
       "lies outside the file"},
      {"no outlines", [](Bytes& b) { std::memcpy(&b[Entry(b, "glyf")], "glyX", 4); }, "has no 'glyf' table"},
      {"an em of 0", [&](Bytes& b) { Put16(b, head + 18, 0); }, "em size (0)"},
      {"location format 2", [&](Bytes& b) { Put16(b, head + 50, 2); }, "glyph location format (2)"},
      {"no horizontal metrics", [&](Bytes& b) { Put16(b, hhea + 34, 0); }, "horizontal metrics count (0)"},
      {"metrics past their table", [](Bytes& b) { Put32(b, Entry(b, "hmtx") + 12, 16); }, "'hmtx' table is shorter"},
      {"outlines out of order", [&](Bytes& b) { Put32(b, LocaAt(b, a), Get32(b, LocaAt(b, a + 1)) + 4); },
       "starts before"},
      {"the last outline past glyf",
       [](Bytes& b) { Put32(b, Entry(b, "glyf") + 12, Get32(b, Entry(b, "glyf") + 12) / 2); },
       "run past its 'glyf' table"},
      {"contours past the outline", [&](Bytes& b) { Put16(b, Outline(b, a), 30000); }, "points of glyph"},
      {"instructions past the outline",
       [&](Bytes& b) {
         // After the 10-byte header come 2 bytes for each contour's last point, then the
         // instruction length. With two contours that length is at 10 + 4 = 14.
         const size_t outline = Outline(b, a);
         Put16(b, outline + 10 + 2 * Get16(b, outline), 0xFFFF);
       },
       "points of glyph"},
      {"contour ends out of order", [&](Bytes& b) { Put16(b, Outline(b, a) + 10, 0xFFF0); }, "don't end in order"},
      {"a glyph made of itself", [&](Bytes& b) { Put16(b, Outline(b, eAcute) + 12, static_cast<uint32_t>(eAcute)); },
       "is a part of itself"},
      {"a part placed by points",
       [&](Bytes& b) {
         // The first part's flags follow the 10-byte header, with its glyph number 2 bytes later.
         // Bit 2 says that the part is placed by x and y offsets; clearing it makes the same
         // arguments mean point numbers to match.
         const size_t flags = Outline(b, eAcute) + 10;
         Put16(b, flags, Get16(b, flags) & ~2u);
       },
       "matching points"},
      {"a character map past cmap",
       [](Bytes& b) {
         const size_t cmap = Table(b, "cmap");
         // Changes every record, so it doesn't matter which of the maps gets picked.
         for (size_t i = 0, n = Get16(b, cmap + 2); i < n; ++i) Put32(b, cmap + 4 + 8 * i + 4, 0x00FFFFFF);
       },
       "character map runs past"},
      {"an unreadable map format", [&](Bytes& b) { Put16(b, map, 2); }, "format (2) that can't be read"},
      {"too many map groups or segments",
       [&](Bytes& b) {
         // Format 4 keeps twice its segment count at byte 6, so 0xFFFE claims 32767 segments. The
         // other branch writes the 32-bit group count that format 12 has at byte 12.
         if (Get16(b, map) == 4)
           Put16(b, map + 6, 0xFFFE);
         else
           Put32(b, map + 12, 0x00FFFFFF);
       },
       "character map runs past"},
      {"kerning lookups past GPOS", [](Bytes& b) { Put16(b, Table(b, "GPOS") + 8, 0xFFFF); },
       "'GPOS' table points past itself"},
      {"too many pair subtables",
       [](Bytes& b) {
         // Byte 8 of GPOS holds the offset of the lookup list, which is a count followed by
         // offsets measured from the list itself. Type 2 is pair adjustment, with its subtable
         // count at byte 4; 300 goes over the limit of 256.
         const size_t list = Table(b, "GPOS") + Get16(b, Table(b, "GPOS") + 8);
         for (size_t l = 0; l < Get16(b, list); ++l) {
           const size_t lookup = list + Get16(b, list + 2 + 2 * l);
           if (Get16(b, lookup) == 2) Put16(b, lookup + 4, 300);
         }
       },
       "more than 256 pair-adjustment subtables"},
  };
  const std::string path = ::testing::TempDir() + "damaged.ttf";
  for (const Case& c : cases) {
    // A fresh copy for each case, so that damage doesn't add up.
    Bytes damaged = m_sans;
    c.damage(damaged);
    std::vector<std::string> errors;
    EXPECT_FALSE(LoadBytes(damaged, path, errors)) << c.name;
    // Exactly one error: loading stops at the first fault. The lines below need errors[0] to
    // exist.
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find("'" + path + "'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.fault), std::string::npos) << c.name << ": " << errors[0];
  }
}

TEST_F(FontLoadTest, AnOutlineStrayingOutsideTheBoxItsHeaderStatesIsDrawnWhole) {
  // 'A' claims a box of 10 x 10 font units at its lower left corner; drawn in that box, the rest of its
  // outline would lie above the bitmap, which the rasteriser asserts never happens.
  const int a = GlyphOf(m_sans, 'A');
  Bytes shrunk = m_sans;
  const size_t outline = Outline(shrunk, a);
  // The header holds the smallest x and y at bytes 2 and 4 and the largest at 6 and 8. Adding 10
  // works for a negative minimum as well: -16 is read as 0xFFF0, and 0xFFFA is written, which is
  // -6.
  Put16(shrunk, outline + 6, Get16(shrunk, outline + 2) + 10);
  Put16(shrunk, outline + 8, Get16(shrunk, outline + 4) + 10);
  std::vector<std::string> errors;
  const std::shared_ptr<Font> font = LoadBytes(shrunk, ::testing::TempDir() + "shrunk.ttf", errors);
  ASSERT_TRUE(font);
  // The comparison holds only while the default font draws 'A' just as DejaVu Sans does.
  const Glyph drawn = font->GetGlyph('A', 40), whole = Font::Default()->GetGlyph('A', 40);
  EXPECT_EQ(drawn.box.x, whole.box.x);
  EXPECT_EQ(drawn.box.y, whole.box.y);
  EXPECT_EQ(drawn.box.width, whole.box.width);
  EXPECT_EQ(drawn.box.height, whole.box.height);
}

TEST_F(FontLoadTest, ACodePointMappedPastTheGlyphsReadsAsMissing) {
  // Fewer glyphs than the character map names: 'A' now maps past the end.
  const int a = GlyphOf(m_sans, 'A');
  Bytes fewer = m_sans;
  // Glyph numbers run from 0 to the count less one, so with a count of a, the number a is the
  // first one past the end.
  Put16(fewer, Table(fewer, "maxp") + 4, static_cast<uint32_t>(a));
  // The metrics count must not exceed the number of glyphs, so it is lowered along with it.
  Put16(fewer, Table(fewer, "hhea") + 34, static_cast<uint32_t>(a));
  std::vector<std::string> errors;
  const std::shared_ptr<Font> font = LoadBytes(fewer, ::testing::TempDir() + "fewer.ttf", errors);
  ASSERT_TRUE(font) << (errors.empty() ? "" : errors[0]);
  EXPECT_FALSE(font->HasGlyph('A'));
  // '!' has a lower glyph number than 'A' and is still within the count.
  EXPECT_TRUE(font->HasGlyph('!'));
  // U+FFFF is a noncharacter that fonts don't map, so it shows what a missing glyph measures.
  EXPECT_EQ(font->Advance('A', 20), font->Advance(0xFFFF, 20));  // the missing glyph's
  EXPECT_EQ(font->GetGlyph('A', 30).page, font->GetGlyph(0xFFFF, 30).page);
}

}  // namespace
}  // namespace engine::test
