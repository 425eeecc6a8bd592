/*
 * Turns styled runs into positioned quads: the runs are flattened into one list of characters with
 * advances, the list is cut into lines held as index ranges, and each line gets its height from
 * its characters. Layout and Measure share these steps, so a measured size agrees with the placed
 * text for the same width and spacing. Layout then walks the lines from the top down, in
 * coordinates where y grows upwards.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Character {
  // Stays 0 for an inline sprite, which is therefore neither a space nor a newline: it counts
  // towards the line width and can be wrapped like a letter.
  uint32_t codepoint = 0;
  float size = 0.0f;
  Color color;
  Font* font = nullptr;
  bool sprite = false;
  float advance = 0.0f;  // including kerning with the previous character
  const Sprite* picture = nullptr;  // the inline sprite's picture, when found
};

// The picture of an inline sprite by name; none for the index form or an unknown name.
const Sprite* InlineSprite(const std::string& name) {
  if (name.empty() || std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return nullptr;
  const Sprite* sprite = SpriteLibrary::Find(TextLayout::c_spriteFolder + name);
  return sprite && sprite->texture ? sprite : nullptr;
}

// Ranges index the character list. The newline or space at which a line was broken lies between
// one line's end and the next one's begin, and belongs to neither.
struct Line {
  size_t begin = 0;
  size_t end = 0;  // one past the last character
  float width = 0.0f;
  float ascent = 0.0f;
  float height = 0.0f;
};

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = 0;
  uint32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so it is decoded afresh: C3 41 gives
    // U+FFFD and then 'A'.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

std::vector<Character> Characters(const std::vector<TextRun>& runs, const Color& baseColor) {
  std::vector<Character> out;
  for (const TextRun& run : runs) {
    Font* font = Font::Default(run.bold, run.italic).get();
    if (!font) continue;
    Color color = baseColor;
    if (run.color) {
      color = *run.color;
      // Only alpha is combined, so fading the whole text also fades the runs with their own
      // colour: 0.8 under a base of 0.5 gives 0.4.
      color.a *= baseColor.a;
    }
    if (!run.sprite.empty()) {
      out.push_back({0, run.size, color, font, true, 0.0f, InlineSprite(run.sprite)});
      continue;
    }
    for (size_t i = 0; i < run.text.size();) {
      uint32_t cp = NextCodepoint(run.text, i);
      // Newlines and spaces skip the glyph check because they are never drawn and must keep their
      // codes for line breaking.
      if (cp != '\n' && cp != ' ' && !font->HasGlyph(cp)) cp = '?';
      out.push_back({cp, run.size, color, font, false, 0.0f});
    }
  }
  // A second pass over the joined list lets kerning cross a run boundary where only the colour
  // changes. A newline keeps an advance of 0.
  for (size_t i = 0; i < out.size(); ++i) {
    Character& c = out[i];
    if (c.codepoint == '\n') continue;
    c.advance = c.sprite ? c.size : c.font->Advance(c.codepoint, c.size);
    if (i > 0 && !c.sprite && !out[i - 1].sprite && out[i - 1].font == c.font && out[i - 1].size == c.size) {
      c.advance += c.font->Kerning(out[i - 1].codepoint, c.codepoint, c.size);
    }
  }
  return out;
}

float Width(const std::vector<Character>& chars, size_t begin, size_t end) {
  // Trailing spaces take no room for alignment.
  while (end > begin && chars[end - 1].codepoint == ' ') --end;
  float width = 0.0f;
  for (size_t i = begin; i < end; ++i) width += chars[i].advance;
  return width;
}

std::vector<Line> BreakLines(const std::vector<Character>& chars, float maxWidth, bool wrap) {
  std::vector<Line> lines;
  size_t start = 0;
  size_t lastSpace = std::numeric_limits<size_t>::max();
  float x = 0.0f;
  // `end` closes the current line and `next` starts the following one; they differ by one when a
  // separator is swallowed.
  auto close = [&](size_t end, size_t next) {
    lines.push_back({start, end, Width(chars, start, end), 0.0f, 0.0f});
    start = next;
    lastSpace = std::numeric_limits<size_t>::max();
    x = 0.0f;
  };
  for (size_t i = 0; i < chars.size(); ++i) {
    const Character& c = chars[i];
    if (c.codepoint == '\n') {
      close(i, i + 1);
      continue;
    }
    // Spaces may overhang the edge, and `i > start` puts at least one character on each line
    // however narrow the rect. The tolerance keeps text from wrapping through rounding when its
    // rect is exactly its measured width.
    if (wrap && c.codepoint != ' ' && i > start && x + c.advance > maxWidth + 1e-3f) {
      if (lastSpace != std::numeric_limits<size_t>::max() && lastSpace >= start) {
        const size_t next = lastSpace + 1;
        close(lastSpace, next);
        // Characters after the space move to the new line and must be counted again. With advances
        // of 10 and a width of 50, "ab cdef" overflows at 'e'; the line closes after "ab" and x
        // restarts at 20 for "cd".
        for (size_t k = start; k < i; ++k) x += chars[k].advance;
      } else {
        close(i, i);
      }
    }
    if (c.codepoint == ' ') lastSpace = i;
    x += c.advance;
  }
  // Runs even without characters, so empty text has one line and text ending in a newline has an
  // empty last line.
  close(chars.size(), chars.size());
  return lines;
}

// Heights from the largest size on each line (the base size on an empty one).
void MeasureLines(const std::vector<Character>& chars, std::vector<Line>& lines, float baseSize, float spacing) {
  Font* fallback = Font::Default().get();
  for (Line& line : lines) {
    float size = 0.0f;
    Font* font = fallback;
    for (size_t i = line.begin; i < line.end; ++i) {
      // The strict comparison lets the first character of the largest size choose the font when
      // several share that size.
      if (chars[i].size > size) {
        size = chars[i].size;
        font = chars[i].font;
      }
    }
    if (size <= 0.0f) size = baseSize;
    if (!font) continue;
    line.ascent = font->Ascent(size);
    // Spacing scales the height but not the ascent, so the extra room falls below the baseline.
    line.height = font->LineHeight(size) * spacing;
  }
}

// A square of one em on the baseline, a little below it as glyphs with descenders reach.
PlacedGlyph PlaceSprite(const Sprite& sprite, float pen, float baseline, float size, float alpha) {
  const float w = static_cast<float>(std::max(1, sprite.texture->Width()));
  const float h = static_cast<float>(std::max(1, sprite.texture->Height()));
  const Rect uv(sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h);
  // The font is null and the page -1 here, so users of a placed glyph must test `sprite` first.
  // The white tint keeps only the text's alpha. With size 20 and baseline 10 the square spans y 6
  // to 26.
  return {Rect(pen, baseline - size * 0.2f, size, size), uv, nullptr, -1, Color(1, 1, 1, alpha), &sprite};
}

}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
  TextLayoutResult result;
  const std::vector<Character> chars = Characters(runs, settings.color);
  std::vector<Line> lines = BreakLines(chars, settings.size.x, settings.wrap);
  MeasureLines(chars, lines, settings.baseSize, settings.lineSpacing);

  float total = 0.0f;
  for (const Line& line : lines) {
    total += line.height;
    result.extent.x = std::max(result.extent.x, line.width);
  }
  result.extent.y = total;
  // In a rect 100 high, 40 units of text at a fraction of 0.5 start at 70 and end at 30. Text 120
  // high starts at 110 and overhangs both edges equally. The total includes lines that truncation
  // later drops.
  const float top = settings.size.y - (settings.size.y - total) * VerticalFractionFromTop(settings.alignment);

  float cursor = top;
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    if (settings.truncate && l > 0 && cursor - line.height < -1e-3f) break;
    const float baseline = cursor - line.ascent;
    cursor -= line.height;
    ++result.lineCount;
    float pen = (settings.size.x - line.width) * HorizontalFraction(settings.alignment);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& c = chars[i];
      if (!c.sprite && c.codepoint != ' ') {
        // Glyphs are baked at whole pixel sizes, and `s` below scales them back to canvas units.
        // Size 14 at 1.5 pixels per unit is baked at 21, so a box 12 pixels wide covers 8 units.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(c.size * settings.pixelsPerUnit)));
        const Glyph& glyph = c.font->GetGlyph(c.codepoint, pixelSize);
        if (glyph.page >= 0) {
          const float s = c.size / pixelSize;
          // The kerning belongs before this glyph; its ink starts at the pen.
          const float kern = c.advance - c.font->Advance(c.codepoint, c.size);
          const Rect quad(pen + kern + glyph.box.x * s, baseline + glyph.box.y * s, glyph.box.width * s,
                          glyph.box.height * s);
          result.glyphs.push_back({quad, glyph.uv, c.font, glyph.page, c.color});
        }
      } else if (c.picture) {
        result.glyphs.push_back(PlaceSprite(*c.picture, pen, baseline, c.size, c.color.a));
      }
      // Runs for spaces, blank sprites and glyphs without a page too, so that they still take
      // their room.
      pen += c.advance;
    }
  }
  return result;
}

Vector2 TextLayout::Measure(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing) {
  const std::vector<Character> chars = Characters(runs, Color::White());
  // An infinite width turns wrapping off, leaving breaks only at newlines.
  std::vector<Line> lines = BreakLines(chars, maxWidth, std::isfinite(maxWidth));
  // Without runs there is still one empty line, and it needs a size to take its height from.
  const float baseSize = runs.empty() ? 14.0f : runs.front().size;
  MeasureLines(chars, lines, baseSize, lineSpacing);
  Vector2 size;
  for (const Line& line : lines) {
    size.x = std::max(size.x, line.width);
    size.y += line.height;
  }
  return size;
}

}  // namespace engine
