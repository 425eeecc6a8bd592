/*
 * Turns a TrueType file into scaled metrics and cached glyph bitmaps. Load checks the bytes before
 * and after stb_truetype parses them, and all later calls lean on those checks. GetGlyph answers
 * from its cache or has Render rasterise the glyph, Reserve a cell on the newest page, and copy
 * the coverage there. It changes the cache, pages and shelf position without a lock, so calls on
 * one font must not overlap.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/FontCheck.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

const char* const c_fontFolder = "/usr/share/fonts/truetype/dejavu/";
// A page is 1024 x 1024 x 4 bytes, or 4 MiB, so this caps a font's atlas at 32 MiB.
constexpr int c_maxPages = 8;
// Empty border on each side of a glyph, so filtered sampling at its edge doesn't pick up a
// neighbour.
constexpr int c_padding = 1;
constexpr float c_flatness = 0.35f;  // pixels a flattened curve may stray from the true one, as stb_truetype's own

// Widens a glyph's pixel box (y down) to every point of its outline, control points included, rounding out as
// stb_truetype rounds the box it reads from the glyph's header.
void IncludeOutline(const stbtt_vertex* vertices, int count, float scale, int& x0, int& y0, int& x1, int& y1) {
  // Font units run y up and the box y down, hence the negation: y = 1500 at scale 0.01 lands on
  // -15.
  const auto include = [&](float x, float y) {
    x0 = std::min(x0, static_cast<int>(std::floor(x * scale)));
    x1 = std::max(x1, static_cast<int>(std::ceil(x * scale)));
    y0 = std::min(y0, static_cast<int>(std::floor(-y * scale)));
    y1 = std::max(y1, static_cast<int>(std::ceil(-y * scale)));
  };
  // A curve never leaves the hull of its end and control points, so the box may come out too large
  // but not too small.
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    include(v.x, v.y);
    if (v.type == STBTT_vcurve || v.type == STBTT_vcubic) include(v.cx, v.cy);
    if (v.type == STBTT_vcubic) include(v.cx1, v.cy1);
  }
}

}  // namespace

// info keeps a pointer into bytes, so bytes must not be resized or replaced once the font is
// initialised.
struct Font::Face {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;  // font units
  float unitsPerEm = 2048.0f;

  // Pixels per font unit: size 16 with a 2048-unit em gives 1/128, so an advance of 1024 units is
  // 8 pixels.
  float Scale(float size) const { return size / unitsPerEm; }
  // The glyph for a code point; 0 (the missing glyph) when the character map names none of the font's glyphs.
  int GlyphIndex(uint32_t codepoint) const {
    // Tested before the cast, since a large unsigned value would turn negative as an int.
    if (codepoint > 0x10FFFF) return 0;
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    // FontCheck bounds the character map's reads but not the glyph numbers it yields, so they are
    // bounded here.
    return index > 0 && index < info.numGlyphs ? index : 0;
  }
};

std::shared_ptr<Font> Font::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Font: cannot read '" + path + "'");
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  face->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // The order matters: stb_truetype follows table offsets without bounds checks, so the directory
  // is checked first, and AfterInit needs the info that stbtt_InitFont fills in.
  std::string problem = FontCheck::BeforeInit(face->bytes);
  if (problem.empty() && !stbtt_InitFont(&face->info, face->bytes.data(), 0))
    problem = "it has no Unicode character map";
  if (problem.empty()) problem = FontCheck::AfterInit(face->bytes, face->info);
  if (!problem.empty()) {
    Log::Error("Font: '" + path + "' is not a usable TrueType font: " + problem);
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
  // The em size: stbtt's em scale for 1 pixel is 1 / unitsPerEm.
  face->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
  // The constructor is private, which std::make_shared can't call.
  return std::shared_ptr<Font>(new Font(std::move(face)));
}

std::shared_ptr<Font> Font::Default(bool bold, bool italic) {
  static std::shared_ptr<Font> faces[4];
  static bool loaded[4] = {};
  const int index = (bold ? 1 : 0) + (italic ? 2 : 0);
  if (!loaded[index]) {
    // Set before loading, so a missing file is tried and logged once rather than on every call.
    loaded[index] = true;
    static const char* const files[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                         "DejaVuSans-BoldOblique.ttf"};
    faces[index] = Load(std::string(c_fontFolder) + files[index]);
    // The index test keeps the regular face from calling itself when its own file is missing. A
    // fallback shares the regular face's object, and so its atlas.
    if (!faces[index] && index != 0) faces[index] = Default(false, false);
  }
  return faces[index];
}

Font::Font(std::unique_ptr<Face> face) : m_face(std::move(face)) {}

// Defined here because deleting the Face needs its complete type, which the header only declares.
Font::~Font() = default;

float Font::Ascent(float size) const { return m_face->ascent * m_face->Scale(size); }

float Font::Descent(float size) const { return m_face->descent * m_face->Scale(size); }

float Font::LineHeight(float size) const {
  // Descent is negative, so subtracting it adds: (1900 + 480 + 0) units at size 16 and a 2048 em
  // is about 18.6 pixels.
  return (m_face->ascent - m_face->descent + m_face->lineGap) * m_face->Scale(size);
}

float Font::Advance(uint32_t codepoint, float size) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&m_face->info, m_face->GlyphIndex(codepoint), &advance, &bearing);
  return advance * m_face->Scale(size);
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
  if (!m_face->info.kern && !m_face->info.gpos) return 0.0f;
  const int first = m_face->GlyphIndex(left), second = m_face->GlyphIndex(right);
  // The kern table's lookup shifts the first glyph 16 bits up in an int.
  if (!m_face->info.gpos && first >= 0x8000) return 0.0f;
  return stbtt_GetGlyphKernAdvance(&m_face->info, first, second) * m_face->Scale(size);
}

bool Font::HasGlyph(uint32_t codepoint) const {
  return m_face->GlyphIndex(codepoint) != 0;
}

const Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) {
  // Clamped before the key is built, so sizes 512 and 600 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
  auto it = m_glyphs.find(key);
  // Glyphs that got no page are cached too and not retried. References handed out survive later
  // insertions, as std::unordered_map doesn't move its elements when it grows.
  if (it == m_glyphs.end()) it = m_glyphs.emplace(key, Render(codepoint, pixelSize)).first;
  return it->second;
}

Glyph Font::Render(uint32_t codepoint, int pixelSize) {
  Glyph glyph;
  const float scale = m_face->Scale(static_cast<float>(pixelSize));
  // Set before the early returns, so spaces and glyphs that found no room still move the pen.
  glyph.advance = Advance(codepoint, static_cast<float>(pixelSize));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // y down from the baseline
  const int index = m_face->GlyphIndex(codepoint);
  stbtt_GetGlyphBitmapBox(&m_face->info, index, scale, scale, &x0, &y0, &x1, &y1);
  if (x1 - x0 <= 0 || y1 - y0 <= 0) return glyph;
  stbtt_vertex* vertices = nullptr;
  const int vertexCount = stbtt_GetGlyphShape(&m_face->info, index, &vertices);
  const auto freeShape = [this](stbtt_vertex* shape) { stbtt_FreeShape(&m_face->info, shape); };
  // Frees the outline on every way out, including a failed Reserve.
  const std::unique_ptr<stbtt_vertex, decltype(freeShape)> shape(vertices, freeShape);
  // The box comes from the glyph's header. A damaged font's outline can stray outside it, and the rasteriser
  // asserts that no edge lies above the bitmap, so the box takes in the whole outline.
  IncludeOutline(vertices, vertexCount, scale, x0, y0, x1, y1);
  const int width = x1 - x0, height = y1 - y0;
  int px = 0, py = 0;
  if (!Reserve(width + 2 * c_padding, height + 2 * c_padding, px, py)) return glyph;
  std::vector<unsigned char> coverage(static_cast<size_t>(width) * height);
  stbtt__bitmap bitmap{width, height, width, coverage.data()};
  // Passing x0 and y0 shifts the box's corner to the bitmap's origin; the 1 flips y so that row 0
  // is the top.
  stbtt_Rasterize(&bitmap, c_flatness, vertices, vertexCount, scale, scale, 0.0f, 0.0f, x0, y0, 1, nullptr);
  // Fetched after Reserve, which may have just added the page that holds the cell.
  Texture& page = *m_pages.back();
  std::vector<uint8_t>& bytes = page.MutableBytes();
  // Bitmap rows run top-down, page rows bottom-up.
  for (int row = 0; row < height; ++row) {
    // With py = 20 and height 10, row 0 goes to page row 30 and row 9 to 21.
    const int pageY = py + c_padding + (height - 1 - row);
    for (int col = 0; col < width; ++col) {
      uint8_t* p = bytes.data() + (static_cast<size_t>(pageY) * c_pageSize + px + c_padding + col) * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = coverage[static_cast<size_t>(row) * width + col];
    }
  }
  glyph.page = static_cast<int>(m_pages.size()) - 1;
  // The lower edge in y-up terms: a glyph reaching 3 pixels below the baseline has y1 = 3 and a
  // box starting at -3.
  glyph.box = Rect(static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(width),
                   static_cast<float>(height));
  const float inv = 1.0f / c_pageSize;
  // Leaves out the padding, so the quad maps exactly onto the glyph's own pixels.
  glyph.uv = Rect((px + c_padding) * inv, (py + c_padding) * inv, width * inv, height * inv);
  return glyph;
}

// Fills shelves left to right and stacks them upwards; x and y are set only on success.
bool Font::Reserve(int width, int height, int& x, int& y) {
  if (width > c_pageSize || height > c_pageSize) return false;
  // At shelfX 1000 a cell 30 wide would end at 1030, so a new shelf starts above the tallest cell
  // of this one.
  if (m_pages.empty() || m_shelfX + width > c_pageSize) {
    m_shelfY += m_shelfHeight;
    m_shelfX = 0;
    m_shelfHeight = 0;
  }
  // Tested after the shelf change, so it sees the new shelf's position. Older pages are never
  // revisited.
  if (m_pages.empty() || m_shelfY + height > c_pageSize) {
    if (static_cast<int>(m_pages.size()) >= c_maxPages) {
      if (!m_atlasFullLogged) Log::Warning("Font: the glyph atlas is full; new glyphs are not drawn");
      m_atlasFullLogged = true;
      return false;
    }
    m_pages.push_back(std::make_shared<Texture>(c_pageSize, c_pageSize, Color32(255, 255, 255, 0)));
    m_shelfX = m_shelfY = m_shelfHeight = 0;
  }
  x = m_shelfX;
  y = m_shelfY;
  m_shelfX += width;
  m_shelfHeight = std::max(m_shelfHeight, height);
  return true;
}

}  // namespace engine
