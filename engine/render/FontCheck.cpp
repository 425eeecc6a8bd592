#include "engine/render/FontCheck.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A stretch of the file. Every read is preceded by a Has over the bytes it takes.
struct Region {
  const unsigned char* data = nullptr;
  size_t size = 0;

  bool Has(uint64_t at, uint64_t count) const { return at <= size && count <= size - at; }
  uint32_t U8(uint64_t at) const { return data[at]; }
  uint32_t U16(uint64_t at) const { return (uint32_t{data[at]} << 8) | data[at + 1]; }
  int32_t S16(uint64_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(uint64_t at) const { return (U16(at) << 16) | U16(at + 2); }
  // The rest of the region from `at`, which must be inside it.
  Region From(uint64_t at) const { return {data + at, size - at}; }
};

// The first directory entry with the tag, the way stb_truetype looks tables up (where an offset of 0 means the
// table is absent). The directory must have been found to fit the file.
Region FindTable(const Region& file, const char* tag, bool* found = nullptr) {
  const uint32_t tables = file.U16(4);
  for (uint32_t i = 0; i < tables; ++i) {
    const uint64_t entry = 12 + uint64_t{16} * i;
    if (!std::equal(tag, tag + 4, file.data + entry)) continue;
    const uint32_t start = file.U32(entry + 8);
    if (found) *found = start != 0;
    return start == 0 ? Region{} : Region{file.data + start, file.U32(entry + 12)};
  }
  if (found) *found = false;
  return {};
}

std::string Quoted(const char* tag) { return "'" + std::string(tag, 4) + "'"; }

std::string Glyph(uint32_t index) { return "glyph " + std::to_string(index); }

// The bounds of the points a glyph's outline is made of, with the origin (where stb_truetype puts the control
// point of straight segments).
struct Box {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  void Add(double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
};

// What expanding a glyph into its outline costs, worked out once per glyph.
struct GlyphFacts {
  enum class State { Unchecked, Checking, Done } state = State::Unchecked;
  uint64_t points = 0;  // the outline points stb_truetype allocates for it, parts included
  uint64_t parts = 1;   // glyph outlines it looks up, this one included
  int nesting = 0;      // composite levels below it
  Box box;
};

class Checker {
 public:
  Checker(const std::vector<unsigned char>& bytes, const stbtt_fontinfo& info)
      : m_file{bytes.data(), bytes.size()}, m_info(info) {}

  std::string Run() {
    for (std::string (Checker::*step)() : {&Checker::Header, &Checker::Metrics, &Checker::Locations, &Checker::Outlines,
                                           &Checker::CharacterMap, &Checker::Kerning}) {
      std::string problem = (this->*step)();
      if (!problem.empty()) return problem;
    }
    return {};
  }

 private:
  std::string Header() {
    const Region head = FindTable(m_file, "head");
    const uint32_t unitsPerEm = head.U16(18);
    if (unitsPerEm < 16 || unitsPerEm > 16384)
      return "its em size (" + std::to_string(unitsPerEm) + ") is not 16 to 16384 units";
    if (m_info.indexToLocFormat != 0 && m_info.indexToLocFormat != 1)
      return "its glyph location format (" + std::to_string(m_info.indexToLocFormat) + ") is unknown";
    if (m_info.numGlyphs < 1) return "it has no glyphs";
    m_glyphCount = static_cast<uint32_t>(m_info.numGlyphs);
    return {};
  }

  std::string Metrics() {
    const uint32_t longMetrics = FindTable(m_file, "hhea").U16(34);
    if (longMetrics < 1 || longMetrics > m_glyphCount)
      return "its horizontal metrics count (" + std::to_string(longMetrics) + ") is not 1 to its " +
             std::to_string(m_glyphCount) + " glyphs";
    const uint64_t needed = uint64_t{4} * longMetrics + uint64_t{2} * (m_glyphCount - longMetrics);
    if (!FindTable(m_file, "hmtx").Has(0, needed))
      return "its " + Quoted("hmtx") + " table is shorter than its glyph count needs";
    return {};
  }

  std::string Locations() {
    const Region loca = FindTable(m_file, "loca");
    const uint64_t entry = m_info.indexToLocFormat == 0 ? 2 : 4;
    if (!loca.Has(0, entry * (uint64_t{m_glyphCount} + 1)))
      return "its " + Quoted("loca") + " table is shorter than its glyph count needs";
    m_glyf = FindTable(m_file, "glyf");
    m_offsets.resize(m_glyphCount + 1);
    for (uint32_t i = 0; i <= m_glyphCount; ++i) {
      m_offsets[i] = entry == 2 ? uint64_t{loca.U16(i * entry)} * 2 : loca.U32(i * entry);
      if (i > 0 && m_offsets[i] < m_offsets[i - 1])
        return "the outline of " + Glyph(i) + " starts before the one of " + Glyph(i - 1);
    }
    if (m_offsets.back() > m_glyf.size) return "its glyph outlines run past its " + Quoted("glyf") + " table";
    return {};
  }

  std::string Outlines() {
    m_facts.assign(m_glyphCount, GlyphFacts{});
    for (uint32_t i = 0; i < m_glyphCount; ++i) {
      std::string problem = CheckGlyph(i, 0);
      if (!problem.empty()) return problem;
    }
    return {};
  }

  // Fills m_facts[index]; `depth` is how many composites are being checked above it.
  std::string CheckGlyph(uint32_t index, int depth) {
    GlyphFacts& facts = m_facts[index];
    if (facts.state == GlyphFacts::State::Done) return {};
    if (facts.state == GlyphFacts::State::Checking) return Glyph(index) + " is a part of itself";
    if (depth > FontCheck::c_maxNesting)
      return Glyph(index) + " is nested more than " + std::to_string(FontCheck::c_maxNesting) + " composites deep";
    facts.state = GlyphFacts::State::Checking;
    // stb_truetype reads an outline of no bytes as an empty glyph, without looking at it.
    std::string problem;
    if (m_offsets[index] != m_offsets[index + 1]) {
      const Region outline{m_glyf.data + m_offsets[index], m_offsets[index + 1] - m_offsets[index]};
      if (!outline.Has(0, 10)) return "the header of " + Glyph(index) + " runs past its outline";
      const int32_t contours = outline.S16(0);
      if (contours > 0) problem = CheckSimpleGlyph(index, outline, contours);
      if (contours < 0) problem = CheckCompositeGlyph(index, outline, depth);
    }
    if (!problem.empty()) return problem;
    if (facts.points > FontCheck::c_maxGlyphPoints || facts.parts > FontCheck::c_maxGlyphParts)
      return Glyph(index) + " expands to more than " + std::to_string(FontCheck::c_maxGlyphPoints) + " points or " +
             std::to_string(FontCheck::c_maxGlyphParts) + " parts";
    facts.state = GlyphFacts::State::Done;
    return {};
  }

  // Contour ends, instructions, then the flags, x and y of every point, read as stb_truetype reads them.
  std::string CheckSimpleGlyph(uint32_t index, const Region& outline, int32_t contours) {
    const auto runsPast = [index] { return "the points of " + Glyph(index) + " run past its outline"; };
    if (!outline.Has(10, uint64_t{2} * contours + 2)) return runsPast();
    for (int32_t c = 1; c < contours; ++c)
      if (outline.U16(10 + 2 * c) <= outline.U16(8 + 2 * c))
        return "the contours of " + Glyph(index) + " don't end in order";
    const uint32_t points = outline.U16(8 + 2 * contours) + 1;
    uint64_t at = 12 + uint64_t{2} * contours + outline.U16(10 + 2 * contours);
    m_flags.resize(points);
    uint32_t repeat = 0;
    uint8_t flag = 0;
    for (uint32_t i = 0; i < points; ++i) {
      if (repeat == 0) {
        if (!outline.Has(at, 1)) return runsPast();
        flag = static_cast<uint8_t>(outline.U8(at++));
        if (flag & 8) {
          if (!outline.Has(at, 1)) return runsPast();
          repeat = outline.U8(at++);
        }
      } else {
        --repeat;
      }
      m_flags[i] = flag;
    }
    // x then y: a byte when the short flag is set, nothing when the same flag says "unchanged", else two. Each
    // running sum is kept in 16 bits, as stb_truetype keeps it.
    double low[2] = {0, 0}, high[2] = {0, 0};
    for (int axis = 0; axis < 2; ++axis) {
      const uint8_t shortFlag = axis == 0 ? 2 : 4, sameFlag = axis == 0 ? 16 : 32;
      int32_t value = 0;
      for (uint32_t i = 0; i < points; ++i) {
        if (m_flags[i] & shortFlag) {
          if (!outline.Has(at, 1)) return runsPast();
          const int32_t delta = static_cast<int32_t>(outline.U8(at++));
          value += (m_flags[i] & sameFlag) ? delta : -delta;
        } else if (!(m_flags[i] & sameFlag)) {
          if (!outline.Has(at, 2)) return runsPast();
          value += outline.S16(at);
          at += 2;
        }
        const double stored = static_cast<int16_t>(value);
        low[axis] = std::min(low[axis], stored), high[axis] = std::max(high[axis], stored);
      }
    }
    // A contour that starts off the curve takes the next point as its start; the last point has none.
    const uint32_t lastStart = contours > 1 ? outline.U16(8 + 2 * (contours - 1)) + 1 : 0;
    if (lastStart == points - 1 && !(m_flags[points - 1] & 1))
      return "the last contour of " + Glyph(index) + " is a single point off the curve";
    GlyphFacts& facts = m_facts[index];
    facts.points = points + uint64_t{2} * contours;
    facts.box.Add(low[0], low[1]);
    facts.box.Add(high[0], high[1]);
    return {};
  }

  // Parts: flags, glyph, offset (bytes or shorts), then a scale, x and y scales or a 2 x 2 matrix.
  std::string CheckCompositeGlyph(uint32_t index, const Region& outline, int depth) {
    const auto runsPast = [index] { return "the parts of " + Glyph(index) + " run past its outline"; };
    uint64_t at = 10;
    bool more = true;
    GlyphFacts summed;
    summed.parts = 1;
    while (more) {
      if (!outline.Has(at, 4)) return runsPast();
      const uint32_t flags = outline.U16(at), part = outline.U16(at + 2);
      at += 4;
      // stb_truetype places parts by offset only: matched points stop on its assert.
      if (!(flags & 2)) return "a part of " + Glyph(index) + " is placed by matching points, which can't be drawn";
      float matrix[6] = {1, 0, 0, 1, 0, 0};
      if (flags & 1) {
        if (!outline.Has(at, 4)) return runsPast();
        matrix[4] = static_cast<float>(outline.S16(at)), matrix[5] = static_cast<float>(outline.S16(at + 2));
        at += 4;
      } else {
        if (!outline.Has(at, 2)) return runsPast();
        matrix[4] = static_cast<int8_t>(outline.U8(at)), matrix[5] = static_cast<int8_t>(outline.U8(at + 1));
        at += 2;
      }
      const int scales = (flags & 8) ? 1 : (flags & 0x40) ? 2 : (flags & 0x80) ? 4 : 0;
      if (!outline.Has(at, uint64_t{2} * scales)) return runsPast();
      float read[4] = {};
      for (int s = 0; s < scales; ++s) read[s] = static_cast<float>(outline.S16(at + 2 * s)) / 16384.0f;
      at += uint64_t{2} * scales;
      if (scales == 1) matrix[0] = matrix[3] = read[0], matrix[1] = matrix[2] = 0;
      if (scales == 2) matrix[0] = read[0], matrix[1] = matrix[2] = 0, matrix[3] = read[1];
      if (scales == 4) std::copy(read, read + 4, matrix);
      more = flags & 0x20;
      // A part past the glyph count is drawn as an empty glyph.
      if (part >= m_glyphCount) {
        ++summed.parts;
        continue;
      }
      std::string problem = CheckGlyph(part, depth + 1);
      if (!problem.empty()) return problem;
      const GlyphFacts& child = m_facts[part];
      summed.parts += child.parts;
      summed.nesting = std::max(summed.nesting, child.nesting + 1);
      if (child.points == 0) continue;
      summed.points += child.points;
      problem = AddPlacedBox(index, child.box, matrix, summed.box);
      if (!problem.empty()) return problem;
    }
    if (summed.nesting > FontCheck::c_maxNesting)
      return Glyph(index) + " is nested more than " + std::to_string(FontCheck::c_maxNesting) + " composites deep";
    summed.state = m_facts[index].state;
    m_facts[index] = summed;
    return {};
  }

  // stb_truetype scales each placed point by the length of its matrix column and stores it in 16 bits; a value
  // past that range would be undefined, so the corners of the part's box must land inside it.
  static std::string AddPlacedBox(uint32_t index, const Box& part, const float (&m)[6], Box& into) {
    const double sx = std::sqrt(double{m[0]} * m[0] + double{m[1]} * m[1]);
    const double sy = std::sqrt(double{m[2]} * m[2] + double{m[3]} * m[3]);
    for (const double x : {part.minX, part.maxX}) {
      for (const double y : {part.minY, part.maxY}) {
        const double px = sx * (m[0] * x + m[2] * y + m[4]), py = sy * (m[1] * x + m[3] * y + m[5]);
        if (std::abs(px) > 32766.0 || std::abs(py) > 32766.0)
          return "a part of " + Glyph(index) + " is placed out of range";
        into.Add(px, py);
      }
    }
    return {};
  }

  // The subtable stb_truetype picked, for every code point it may be asked about.
  std::string CharacterMap() {
    const Region cmap = FindTable(m_file, "cmap");
    const uint64_t at = static_cast<uint32_t>(m_info.index_map) - static_cast<uint64_t>(cmap.data - m_file.data);
    const std::string runsPast = "its character map runs past its " + Quoted("cmap") + " table";
    if (!cmap.Has(at, 2)) return runsPast;
    const Region map = cmap.From(at);
    const uint32_t format = map.U16(0);
    bool fits = false;
    if (format == 0) fits = map.Has(0, 4) && map.Has(0, map.U16(2));
    if (format == 6) fits = map.Has(0, 10) && map.Has(10, uint64_t{2} * map.U16(8));
    if (format == 12 || format == 13) fits = map.Has(0, 16) && map.Has(16, uint64_t{12} * map.U32(12));
    if (format == 4) return SegmentMapProblem(map, runsPast);
    if (format != 0 && format != 6 && format != 12 && format != 13)
      return "its character map has a format (" + std::to_string(format) + ") that can't be read";
    return fits ? std::string() : runsPast;
  }

  // Format 4: the binary search over the segment ends, then each segment's start, delta and glyph ids.
  static std::string SegmentMapProblem(const Region& map, const std::string& runsPast) {
    if (!map.Has(0, 14)) return runsPast;
    const uint32_t segments = map.U16(6) >> 1;
    if (segments == 0) return "its character map has no segments";
    if (!map.Has(0, 16 + uint64_t{8} * segments)) return runsPast;
    // The farthest the search can reach is when it steps up every time.
    uint32_t range = map.U16(8) >> 1;
    const uint32_t entrySelector = map.U16(10), rangeShift = map.U16(12) >> 1;
    const std::string searchPast = "the search table of its character map points past its segments";
    if (rangeShift >= segments) return searchPast;
    int64_t reach = int64_t{rangeShift} * 2 - 2;
    for (uint32_t step = 0; step < entrySelector && range > 0; ++step) {
      range >>= 1;
      reach += int64_t{range} * 2;
      if (reach + 2 > int64_t{segments} * 2) return searchPast;
    }
    if ((reach + 2) / 2 >= segments) return searchPast;
    for (uint32_t s = 0; s < segments; ++s) {
      const uint32_t end = map.U16(14 + 2 * s), start = map.U16(16 + 2 * uint64_t{segments} + 2 * s);
      const uint64_t rangeOffsetAt = 16 + uint64_t{6} * segments + 2 * s;
      const uint32_t rangeOffset = map.U16(rangeOffsetAt);
      if (rangeOffset == 0 || start > end) continue;
      if (!map.Has(rangeOffsetAt + rangeOffset, uint64_t{2} * (end - start) + 2)) return runsPast;
    }
    return {};
  }

  // stb_truetype kerns with GPOS when the font has one, otherwise with the first kern subtable.
  std::string Kerning() {
    if (m_info.gpos) return PairPositioning(FindTable(m_file, "GPOS"));
    if (!m_info.kern) return {};
    const Region kern = FindTable(m_file, "kern");
    const std::string runsPast = "its " + Quoted("kern") + " table is shorter than it says";
    if (!kern.Has(0, 4)) return runsPast;
    if (kern.U16(2) < 1) return {};
    if (!kern.Has(0, 10)) return runsPast;
    if (kern.U16(8) != 1) return {};
    if (!kern.Has(0, 12) || !kern.Has(18, uint64_t{6} * kern.U16(10))) return runsPast;
    return {};
  }

  // The pair-adjustment lookups, as far as stb_truetype follows them (x advances only).
  static std::string PairPositioning(const Region& gpos) {
    const std::string past = "its " + Quoted("GPOS") + " table points past itself";
    if (!gpos.Has(0, 4)) return past;
    if (gpos.U16(0) != 1 || gpos.U16(2) != 0) return {};
    if (!gpos.Has(0, 10)) return past;
    const uint64_t list = gpos.U16(8);
    if (!gpos.Has(list, 2) || !gpos.Has(list + 2, uint64_t{2} * gpos.U16(list))) return past;
    uint64_t pairSubtables = 0;
    for (uint32_t l = 0, lookups = gpos.U16(list); l < lookups; ++l) {
      const uint64_t lookup = list + gpos.U16(list + 2 + 2 * l);
      if (!gpos.Has(lookup, 6)) return past;
      if (gpos.U16(lookup) != 2) continue;
      const uint32_t subtables = gpos.U16(lookup + 4);
      pairSubtables += subtables;
      if (pairSubtables > FontCheck::c_maxPairSubtables)
        return "its " + Quoted("GPOS") + " table has more than " + std::to_string(FontCheck::c_maxPairSubtables) +
               " pair-adjustment subtables";
      if (!gpos.Has(lookup + 6, uint64_t{2} * subtables)) return past;
      for (uint32_t s = 0; s < subtables; ++s) {
        const uint64_t table = lookup + gpos.U16(lookup + 6 + 2 * s);
        if (!gpos.Has(table, 4)) return past;
        int64_t highestIndex = -1;
        bool known = false;
        if (!CoverageFits(gpos, table + gpos.U16(table + 2), highestIndex, known)) return past;
        if (!known) continue;
        if (!PairSubtableFits(gpos, table, highestIndex)) return past;
      }
    }
    return {};
  }

  // A coverage table: `known` when its format is one stb_truetype reads, with the highest index it can give.
  static bool CoverageFits(const Region& gpos, uint64_t at, int64_t& highestIndex, bool& known) {
    if (!gpos.Has(at, 2)) return false;
    const uint32_t format = gpos.U16(at);
    known = format == 1 || format == 2;
    if (!known) return true;
    if (!gpos.Has(at, 4)) return false;
    const uint32_t count = gpos.U16(at + 2);
    if (format == 1) {
      highestIndex = int64_t{count} - 1;
      return gpos.Has(at + 4, uint64_t{2} * count);
    }
    if (!gpos.Has(at + 4, uint64_t{6} * count)) return false;
    for (uint32_t r = 0; r < count; ++r) {
      const uint64_t record = at + 4 + uint64_t{6} * r;
      const int64_t first = gpos.U16(record), last = gpos.U16(record + 2), index = gpos.U16(record + 4);
      if (last >= first) highestIndex = std::max(highestIndex, index + last - first);
    }
    return true;
  }

  static bool PairSubtableFits(const Region& gpos, uint64_t table, int64_t highestIndex) {
    const uint32_t format = gpos.U16(table);
    if (format != 1 && format != 2) return true;
    if (!gpos.Has(table, 8)) return false;
    if (gpos.U16(table + 4) != 4 || gpos.U16(table + 6) != 0) return true;
    if (format == 1) {
      // A pair set's offset and size are read before its index is checked against the count of sets.
      if (!gpos.Has(table, 10) || !gpos.Has(table + 10, uint64_t(2 * (highestIndex + 1)))) return false;
      const int64_t sets = gpos.U16(table + 8);
      for (int64_t i = 0; i <= highestIndex; ++i) {
        const uint64_t set = table + gpos.U16(table + 10 + 2 * static_cast<uint64_t>(i));
        if (!gpos.Has(set, 2)) return false;
        if (i < sets && !gpos.Has(set + 2, uint64_t{4} * gpos.U16(set))) return false;
      }
      return true;
    }
    if (!gpos.Has(table, 16)) return false;
    if (!ClassesFit(gpos, table + gpos.U16(table + 8)) || !ClassesFit(gpos, table + gpos.U16(table + 10))) return false;
    return gpos.Has(table + 16, uint64_t{2} * gpos.U16(table + 12) * gpos.U16(table + 14));
  }

  static bool ClassesFit(const Region& gpos, uint64_t at) {
    if (!gpos.Has(at, 2)) return false;
    const uint32_t format = gpos.U16(at);
    if (format == 1) return gpos.Has(at, 6) && gpos.Has(at + 6, uint64_t{2} * gpos.U16(at + 4));
    if (format == 2) return gpos.Has(at, 4) && gpos.Has(at + 4, uint64_t{6} * gpos.U16(at + 2));
    return true;
  }

  const Region m_file;
  const stbtt_fontinfo& m_info;
  uint32_t m_glyphCount = 0;
  Region m_glyf;
  std::vector<uint64_t> m_offsets;  // loca, in bytes from the start of glyf
  std::vector<GlyphFacts> m_facts;
  std::vector<uint8_t> m_flags;  // of the simple glyph being checked
};

}  // namespace

std::string FontCheck::BeforeInit(const std::vector<unsigned char>& bytes) {
  if (bytes.size() > c_maxFileBytes) return "it is larger than " + std::to_string(c_maxFileBytes >> 20) + " MiB";
  const Region file{bytes.data(), bytes.size()};
  if (!file.Has(0, 12)) return "it is too short for a font";
  const uint32_t version = file.U32(0);
  if (version != 0x00010000 && version != 0x74727565)  // "true"
    return "it is not a single TrueType font";
  const uint32_t tables = file.U16(4);
  if (!file.Has(12, uint64_t{16} * tables)) return "its table directory doesn't fit the file";
  for (uint32_t i = 0; i < tables; ++i) {
    const uint64_t entry = 12 + uint64_t{16} * i;
    if (!file.Has(file.U32(entry + 8), file.U32(entry + 12)))
      return "table " + std::to_string(i) + " of its directory lies outside the file";
  }
  for (const char* tag : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"}) {
    bool found = false;
    FindTable(file, tag, &found);
    if (!found) return "it has no " + Quoted(tag) + " table";
  }
  struct MinimumSize {
    const char* tag;
    uint64_t bytes;
  };
  for (const MinimumSize& minimum :
       {MinimumSize{"head", 54}, MinimumSize{"hhea", 36}, MinimumSize{"maxp", 6}, MinimumSize{"cmap", 4}}) {
    if (!FindTable(file, minimum.tag).Has(0, minimum.bytes))
      return "its " + Quoted(minimum.tag) + " table is too short";
  }
  const Region cmap = FindTable(file, "cmap");
  if (!cmap.Has(4, uint64_t{8} * cmap.U16(2))) return "its " + Quoted("cmap") + " table is too short";
  return {};
}

std::string FontCheck::AfterInit(const std::vector<unsigned char>& bytes, const stbtt_fontinfo& info) {
  return Checker(bytes, info).Run();
}

}  // namespace engine
