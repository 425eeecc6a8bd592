#pragma once
// UTF-8 encoding of one code point, for code that builds text from characters.
#include <string>

namespace engine {

// Appends the code point's UTF-8 bytes (1 to 4) to `out`.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
