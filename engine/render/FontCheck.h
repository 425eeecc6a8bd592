#pragma once
// Checks a TrueType file before stb_truetype is let loose on it. stb_truetype trusts every count and offset it
// finds inside the tables, so a damaged or hostile font whose table directory is sound would still make it read
// past the tables, recurse for ever or stop on one of its asserts. The checks follow stb_truetype's own reads:
// the first table with each tag, the character map it picks, every glyph outline it can walk (points, composite
// parts and their nesting) and its kerning lookups. What no font of ours needs (collections, CFF outlines,
// character maps it can't read) is refused.
#include <cstddef>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

class FontCheck {
 public:
  static constexpr size_t c_maxFileBytes = size_t{64} << 20;
  // Composite glyphs: parts within parts, and the outline points and part lookups one glyph expands to.
  static constexpr int c_maxNesting = 16;
  // (DejaVu Sans: 904 points, 11 parts, 4 levels.)
  static constexpr int c_maxGlyphPoints = 1 << 14;
  static constexpr int c_maxGlyphParts = 1 << 12;
  // Kerning walks every pair-adjustment subtable of the font for each pair of glyphs (DejaVu Sans has 2).
  static constexpr int c_maxPairSubtables = 256;

  // What stbtt_InitFont reads: a single TrueType font whose table directory, required tables and the parts of
  // them read at start lie inside the bytes. Empty when sound, otherwise what is wrong.
  static std::string BeforeInit(const std::vector<unsigned char>& bytes);
  // Everything measuring and rasterising reads afterwards, for any code point: the character map, the metrics,
  // every glyph outline and the kerning data. Empty when sound, otherwise what is wrong.
  static std::string AfterInit(const std::vector<unsigned char>& bytes, const stbtt_fontinfo& info);
};

}  // namespace engine
