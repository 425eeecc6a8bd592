/*
 * Converts between UTF-8 and UTF-16 for string lengths and cuts. FromUtf8 takes one code point at
 * a time from NextCodePoint, which moves the shared index forward by at least one byte, so the
 * loop ends on malformed input too. ToUtf8 joins surrogate pairs again.
 */
#include "CindralX/Utf16.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace CindralXEncoding {
namespace {

constexpr char32_t c_replacement = 0xFFFD;

// Decodes the code point at text[i] and advances i; an ill-formed sequence yields U+FFFD for its first byte.
char32_t NextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return c_replacement;
  }
  // The last continuation byte sits at i + extra, so E2 82 at the end of the text (extra 2, size
  // 2) is cut short. Only the lead is consumed; 82 then yields its own U+FFFD.
  if (i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return c_replacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const uint8_t next = byte(i + k);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return c_replacement;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates are refused as
  // well.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return c_replacement;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}


}  // namespace

std::u16string Utf16::FromUtf8(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves v = 0xF600, giving the pair D83D DE00.
      const char32_t v = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16::ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      engine::AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      engine::AppendUtf8(out, c_replacement);
    } else {
      engine::AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace CindralXEncoding
