/*
 * Fills a label's placeholders in a single left-to-right pass. Format copies plain characters and
 * hands each single opening brace to ReadPlaceholder, which only checks and measures. The value is
 * appended without being scanned, so braces inside it stay as they are.
 */
#include "_Game/Scripts/Menus/CompositeFormat.h"

#include "engine/core/Log.h"

namespace Qel::Menus {
namespace {

// Reads the placeholder that opens at format[open]; returns the index after its "}" or npos when it is
// not a well-formed {0...}.
size_t ReadPlaceholder(const std::string& format, size_t open) {
  size_t i = open + 1;
  if (i >= format.size() || format[i] != '0') return std::string::npos;
  ++i;
  while (i < format.size() && format[i] == ' ') ++i;
  if (i < format.size() && (format[i] == ',' || format[i] == ':')) {
    while (i < format.size() && format[i] != '}' && format[i] != '{') ++i;
  }
  // For "{0,5}" opened at index 0 the skip stops at 4 and 5 is returned; "{1}", "{00}" and an
  // unclosed "{0" give npos.
  if (i >= format.size() || format[i] != '}') return std::string::npos;
  return i + 1;
}

}  // namespace

std::string CompositeFormat::Format(const std::string& format, const std::string& value) {
  std::string out;
  out.reserve(format.size() + value.size());
  for (size_t i = 0; i < format.size();) {
    const char c = format[i];
    // Doubled braces are tested first, or "{{0}}" would be rejected as a malformed placeholder
    // instead of giving "{0}".
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
    } else if (c == '{') {
      const size_t next = ReadPlaceholder(format, i);
      if (next == std::string::npos) {
        engine::Log::Error("Invalid format string \"" + format + "\": only {0} can be filled");
        return format;
      }
      out += value;
      i = next;
    } else if (c == '}') {
      engine::Log::Error("Invalid format string \"" + format + "\": unmatched }");
      return format;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace Qel::Menus
