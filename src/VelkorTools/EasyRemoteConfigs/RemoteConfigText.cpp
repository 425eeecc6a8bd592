/*
 * Parses booleans, integers and floats by hand-written rules that don't depend on the locale. Each
 * parser trims white space first and then has to use up the whole remaining text, so "12abc" is
 * refused, not read as 12. Floats take two steps: PlainFloatText checks the form and drops the
 * commas, then from_chars converts what is left.
 */
#include "VelkorTools/EasyRemoteConfigs/RemoteConfigText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/reflect/NumberText.h"

namespace VelkorTools::EasyRemoteConfigs {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The word has to be in lower case, because only the text's letters are lowered. The final size
// check refuses longer texts such as "trueish".
bool EqualsIgnoringCase(const std::string& text, const char* word) {
  size_t i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return i == text.size();
}

// The float text without its group commas, checked to be [sign] digits [. digits] [e [sign] digits] with
// at least one digit before the exponent; empty when it is not.
std::string PlainFloatText(const std::string& text) {
  std::string plain;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  bool digits = false;
  // A comma counts only after a first digit, so ",5" is refused. The size of the groups isn't
  // checked: "1,000.5" becomes "1000.5", and "1,5" reads as 15.
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits)); ++i) {
    if (text[i] == ',') continue;
    plain += text[i];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    plain += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      plain += text[i];
      digits = true;
    }
  }
  // Refuses a lone sign or dot, while ".5" and "5." pass with digits on one side.
  if (!digits) return "";
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool exponentDigits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      plain += text[i];
      exponentDigits = true;
    }
    if (!exponentDigits) return "";
  }
  // A character left over, such as the 'f' of "1.5f", makes the whole text invalid.
  return i == text.size() ? plain : "";
}

}  // namespace

std::optional<bool> RemoteConfigText::ParseBool(const std::string& text) {
  const std::string word = Trimmed(text);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  return std::nullopt;
}

std::optional<int32_t> RemoteConfigText::ParseInt32(const std::string& text) {
  const std::string number = Trimmed(text);
  size_t i = 0;
  const bool negative = i < number.size() && number[i] == '-';
  if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
  // An empty text or a sign alone has no digits.
  if (i == number.size()) return std::nullopt;
  int64_t magnitude = 0;
  for (; i < number.size(); ++i) {
    if (!IsDigit(number[i])) return std::nullopt;
    magnitude = magnitude * 10 + (number[i] - '0');
    // Checked after each digit, so the 64-bit sum can't overflow however long the text is. The
    // limit is 2147483648, one above the largest int32, to let "-2147483648" through; the same
    // digits without the minus are refused after the loop.
    if (magnitude > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<float> RemoteConfigText::ParseFloat(const std::string& text) {
  const std::string plain = PlainFloatText(Trimmed(text));
  if (plain.empty()) return std::nullopt;
  // from_chars reads the dot whatever the locale; it refuses a leading '+', which the plain text may hold.
  const char* begin = plain.data() + (plain[0] == '+' ? 1 : 0);
  const char* end = plain.data() + plain.size();
  double value = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // This error covers both ends of the range, so the text has to tell them apart: "1e999" gives
  // none, while "1e-999" gives zero and "-1e-999" negative zero.
  if (error == std::errc::result_out_of_range) {
    // Too small for a double rounds to zero; too large is beyond the float range.
    bool nonZeroDigit = false;
    // Looks at the digits before the exponent only; when they are all zeros the number is zero
    // whatever its exponent.
    for (const char* c = begin; c < end && *c != 'e' && *c != 'E'; ++c) nonZeroDigit |= (*c >= '1' && *c <= '9');
    const bool hugeExponent = plain.find("e-") == std::string::npos && plain.find("E-") == std::string::npos;
    if (nonZeroDigit && hugeExponent) return std::nullopt;
    return plain[0] == '-' ? -0.0f : 0.0f;
  }
  // A value can be finite as a double and still too large for a float, as 1e39 is, so the range is
  // checked before the cast.
  if (error != std::errc() || stop != end || !std::isfinite(value) || !engine::FitsFloat(value)) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace VelkorTools::EasyRemoteConfigs
