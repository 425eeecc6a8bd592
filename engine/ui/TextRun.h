#pragma once
// A stretch of text in one style, as rich text parses into (see RichText).
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
  std::string text;            // UTF-8; may hold '\n'. Empty for a sprite.
  float size = 0.0f;           // font size in canvas units
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  // replaces the text's colour (its alpha multiplies the text's)
  std::string sprite;          // an inline sprite: its name, or its index as digits for <sprite=N>

  bool SameStyle(const TextRun& o) const {
    return size == o.size && bold == o.bold && italic == o.italic && color == o.color;
  }
};

}  // namespace engine
