#pragma once
// A TrueType font read through stb_truetype. Metrics are exact at any size; glyph bitmaps are rendered on
// demand at whole pixel sizes into atlas pages (white RGBA textures whose alpha is the coverage), so text
// stays sharp at the size it is drawn. The default family is DejaVu Sans with its bold and oblique faces.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Texture;

struct Glyph {
  float advance = 0.0f;  // pixels to the next glyph, at the baked size
  Rect box;              // bitmap box in pixels relative to the pen on the baseline (y up)
  Rect uv;               // where it sits in its page, 0..1
  int page = -1;         // atlas page; -1 for glyphs without ink (spaces)
};

class Font {
 public:
  // Reads a font file; null with a logged error when it is missing or not a font.
  static std::shared_ptr<Font> Load(const std::string& path);
  // DejaVu Sans in the wanted face; falls back to the regular face, and to null (logged once) when the
  // font package is missing.
  static std::shared_ptr<Font> Default(bool bold = false, bool italic = false);
  ~Font();

  // Metrics for a font size (the em size) in pixels; ascent up, descent down (negative).
  float Ascent(float size) const;
  float Descent(float size) const;
  // Baseline to baseline.
  float LineHeight(float size) const;
  float Advance(uint32_t codepoint, float size) const;
  float Kerning(uint32_t left, uint32_t right, float size) const;
  bool HasGlyph(uint32_t codepoint) const;

  // The glyph rendered at this whole pixel size (1 to 512), rendered now when it is new.
  const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
  const std::vector<std::shared_ptr<Texture>>& Pages() const { return m_pages; }

  static constexpr int c_pageSize = 1024;

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);
  Glyph Render(uint32_t codepoint, int pixelSize);
  bool Reserve(int width, int height, int& x, int& y);

  std::unique_ptr<Face> m_face;
  std::unordered_map<uint64_t, Glyph> m_glyphs;  // key: pixel size << 32 | codepoint
  std::vector<std::shared_ptr<Texture>> m_pages;
  // Shelf packing on the last page.
  int m_shelfX = 0;
  int m_shelfY = 0;
  int m_shelfHeight = 0;
  bool m_atlasFullLogged = false;
};

}  // namespace engine
