#pragma once
// Parsing untrusted JSON text and writing compact text. Nothing here throws.
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace engine {

class JsonText {
 public:
  // One JSON value and nothing after it; false with a reason (line and column) otherwise.
  static bool Parse(const std::string& text, Json& out, std::string* error = nullptr);
  // The member named `key` of an object, or null (also when `value` is not an object). The library's
  // search measures a C string's length and compares it anew with every key; this compares lengths first.
  static const Json* Member(const Json& value, std::string_view key);
  // Frees a document's members and items, children first, leaving an empty container. The library's
  // own destructor moves every value of a document through a stack of its own, which costs about
  // twice as much for the large documents scenes and templates are; this leaves it nothing to move.
  static void Release(Json& document);
  // Compact text; bytes that are not valid UTF-8 in strings are written as U+FFFD.
  static std::string Dump(const Json& value);
  // A float as the JSON number whose text is the shortest that reads back to the same 32-bit value.
  // A non-finite value is written as 0, with a warning naming `context`.
  static Json Float(float value, const std::string& context);
  static Json Double(double value, const std::string& context);
};

}  // namespace engine
