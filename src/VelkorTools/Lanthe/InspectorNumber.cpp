/*
 * Turns typed text into numbers and reals into 32-bit integers, giving none where the result would
 * be wrong or cut short. The four parsers drop one leading plus sign, then share ParseWhole or
 * ParseReal.
 */
#include "VelkorTools/Lanthe/InspectorNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace VelkorTools::Lanthe {
namespace {

// A leading '+' is accepted as typed; from_chars itself takes only '-'.
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5"; a lone "+" and "+-5" are left whole, so from_chars refuses them.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = WithoutPlus(text);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "12a" reads as 12 with end short of
  // the text. A number too large for T sets error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  text = WithoutPlus(text);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // "inf" and "nan" do parse, hence the finite check; "1e3" gives 1000.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<int32_t> RoundToInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  // Tested after rounding and before the cast, which is undefined out of range: 2147483647.4
  // passes as 2147483647, 2147483647.5 rounds to 2147483648 and gives none.
  if (rounded < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int32_t>(rounded);
}

}  // namespace VelkorTools::Lanthe
