#pragma once
// A quick reader for the plain JSON that content files and saves hold. It builds exactly the value
// the JSON library's own parser would build from the same text, and it declines (returns false)
// wherever the two could differ or the text is not plain: any error, a repeated key, an escape in a
// key, a \u escape, a byte outside printable ASCII inside a string, a number too large or too small
// for a double (the library keeps what strtod makes of it), nesting deeper than c_maxDepth.
// JsonText::Parse hands whatever it declines to the library, so values and error messages stay the
// library's; only the time differs (the library's reader spends about 90 instructions a byte, copying
// each character twice).
#include <string_view>

#include "engine/data/Json.h"

namespace engine {

class JsonParser {
 public:
  static constexpr int c_maxDepth = 128;

  // The value of `text` in `out` (left as it was when declining).
  static bool TryParse(std::string_view text, Json& out);
};

}  // namespace engine
