#pragma once
// Splits rich text into runs of one style. Tags (case-insensitive): <b> <i> <size=N> <size=N%>
// <color=#RRGGBB[AA]> <color=name> <sprite name=X> <sprite=N> <br>, each style tag closed by </b> </i>
// </size> </color>. A closing tag ends the latest open tag of its kind, so "<size=9><color=#808080>x</size>"
// leaves the colour open; a closing tag with nothing open is dropped. Anything else in angle brackets is
// ordinary text.
#include <string>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine {

class RichText {
 public:
  // Runs of `text` at `baseSize`, bold and italic as given.
  static std::vector<TextRun> Parse(const std::string& text, float baseSize, bool baseBold = false,
                                    bool baseItalic = false);
  // The text without its tags (sprites dropped).
  static std::string StripTags(const std::string& text);
};

}  // namespace engine
