#pragma once
// Lays out styled text runs in a rectangle: lines broken at newlines and, when wrapping, at the last space
// that fits (a word longer than the line breaks anywhere), aligned in the rect, lines that do not fit
// dropped when truncating. Sizes are in canvas units; glyphs are baked at the on-screen pixel size.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
struct Sprite;

struct TextLayoutSettings {
  Vector2 size;                    // the rect, canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = true;            // drop lines below the rect (the first line always stays)
  float lineSpacing = 1.0f;
  float baseSize = 14.0f;          // line height of empty lines
  Color color = Color::White();    // runs without a colour tag take this one
  float pixelsPerUnit = 1.0f;      // screen pixels per canvas unit
};

struct PlacedGlyph {
  Rect quad;   // canvas units, from the rect's bottom-left corner
  Rect uv;
  Font* font;  // owner of the atlas page
  int page;
  Color color;
  const Sprite* sprite = nullptr;  // an inline sprite (its texture instead of the font's page)
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  Vector2 extent;  // widest line and total line height
  int lineCount = 0;
};

// An inline sprite (<sprite name=X>) takes one em and draws the sprite "TextSprites/X" of the content
// folder, untinted; a name that finds no sprite (or the index form <sprite=N>) leaves the em blank.
class TextLayout {
 public:
  // The content folder where inline sprites are looked up.
  static constexpr const char* c_spriteFolder = "TextSprites/";

  static TextLayoutResult Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
  // The size the runs take with lines no wider than maxWidth (infinity: no wrapping); what the UI's
  // preferred sizes use.
  static Vector2 Measure(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing);
};

}  // namespace engine
