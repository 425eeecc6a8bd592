#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks (RFC 4648, section 4): the text form
// of the preference blobs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CindralXEncoding {

class Base64 {
 public:
  static std::string Encode(const std::vector<uint8_t>& bytes);
  // The bytes, or nothing when the text is not padded Base64 (wrong length, a character outside the
  // alphabet, misplaced padding).
  static std::optional<std::vector<uint8_t>> Decode(const std::string& text);
};

}  // namespace CindralXEncoding
