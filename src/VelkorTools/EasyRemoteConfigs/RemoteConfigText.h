#pragma once
// Remote values arrive as texts; these read them the way every device reads them, whatever its language.
// Each answers none when the text is not a value of its type.
#include <cstdint>
#include <optional>
#include <string>

namespace VelkorTools::EasyRemoteConfigs {

class RemoteConfigText {
 public:
  // "True" or "False" in any letter case, white space around allowed.
  static std::optional<bool> ParseBool(const std::string& text);
  // An optional sign and decimal digits, white space around allowed; beyond 32 bits is none.
  static std::optional<int32_t> ParseInt32(const std::string& text);
  // A decimal number with a dot, an optional sign and exponent and commas between the digits of its whole
  // part ("1,000.5"), white space around allowed. NaN, infinities and values beyond the float range are none.
  static std::optional<float> ParseFloat(const std::string& text);

  // A boolean as its first text: "True" or "False".
  static std::string BoolText(bool value) { return value ? "True" : "False"; }
};

}  // namespace VelkorTools::EasyRemoteConfigs
