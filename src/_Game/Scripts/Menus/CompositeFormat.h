#pragma once
// The composite format of a label authored as e.g. "x{0}" or "LEVEL {0}": each {0} (with an optional
// alignment or format part, which is ignored) becomes the value, "{{" and "}}" are literal braces. A
// format with another placeholder or an unmatched brace is a content mistake: an error line, and the
// format comes back unchanged.
#include <string>

namespace Qel::Menus {

class CompositeFormat {
 public:
  static std::string Format(const std::string& format, const std::string& value);
  // The integer in its plain decimal form.
  static std::string Format(const std::string& format, int value) { return Format(format, std::to_string(value)); }
};

}  // namespace Qel::Menus
