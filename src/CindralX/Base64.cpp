/*
 * Turns bytes into padded Base64 text and back, three bytes to four characters, with a lookup
 * table built at compile time for the way back.
 */
#include "CindralX/Base64.h"

#include <array>

namespace CindralXEncoding {
namespace {

constexpr char c_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers are negative so that they cannot be confused with the digit values 0 to 63.
constexpr int c_invalid = -1;
constexpr int c_padding = -2;

constexpr std::array<int, 256> MakeDecodeTable() {
  std::array<int, 256> table{};
  for (int& entry : table) entry = c_invalid;
  // Stops at 64 because the array also holds a terminating zero, which must stay invalid.
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(c_alphabet[i])] = i;
  table[static_cast<unsigned char>('=')] = c_padding;
  return table;
}

constexpr std::array<int, 256> c_decodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += c_alphabet[(group >> 18) & 63];
    text += c_alphabet[(group >> 12) & 63];
    text += c_alphabet[(group >> 6) & 63];
    text += c_alphabet[group & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest == 1) {
    // One byte fills two digits: 77 gives 19 and 16, so the text is "TQ==".
    const uint32_t group = uint32_t{bytes[i]} << 16;
    text += c_alphabet[(group >> 18) & 63];
    text += c_alphabet[(group >> 12) & 63];
    text += "==";
  } else if (rest == 2) {
    const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
    text += c_alphabet[(group >> 18) & 63];
    text += c_alphabet[(group >> 12) & 63];
    text += c_alphabet[(group >> 6) & 63];
    text += '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(const std::string& text) {
  // Empty text passes this test and decodes to an empty list, not to a failure.
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool lastGroup = i + 4 == text.size();
    int values[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      // The cast keeps characters above 127 from becoming negative indexes.
      values[k] = c_decodeTable[static_cast<unsigned char>(text[i + k])];
      if (values[k] == c_invalid) return std::nullopt;
      if (values[k] == c_padding) {
        // Padding only closes the last group, in its last one or two places, and nothing follows it.
        if (!lastGroup || k < 2) return std::nullopt;
        ++padding;
        values[k] = 0;
      } else if (padding > 0) {
        return std::nullopt;
      }
    }
    const uint32_t group = (uint32_t(values[0]) << 18) | (uint32_t(values[1]) << 12) | (uint32_t(values[2]) << 6) |
                           uint32_t(values[3]);
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    // Each padding sign drops one byte: "TQ==" has two, so only 77 is kept.
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
  }
  return bytes;
}

}  // namespace CindralXEncoding
