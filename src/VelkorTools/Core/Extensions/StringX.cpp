/*
 * Turns numbers into short display texts in two stages. Integers go through std::to_string and
 * floating-point values through TwoDecimals, which rounds to hundredths; Format then sets the sign
 * aside and FormatMagnitude shortens the digits, with the suffix from GetSuffix. A zero passes
 * between the stages as an empty text, which FormatMagnitude turns into "0". SeparateThousands
 * stands apart and only inserts separators.
 */
#include "VelkorTools/Core/Extensions/StringX.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace VelkorTools::Core::Extensions {

std::string StringX::SeparateThousands(int value, const std::string& separator) {
  // Widened before the negation, because the magnitude of INT_MIN does not fit in an int.
  const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  const std::string digits = std::to_string(magnitude);
  const size_t lead = digits.size() % 3;
  std::string result = digits.substr(0, lead);
  for (size_t i = lead; i < digits.size(); i += 3) {
    // No separator before the first group: a length that is a multiple of 3 starts with one.
    if (!result.empty()) result += separator;
    result += digits.substr(i, 3);
  }
  return value < 0 ? std::string("-").append(result) : result;
}

std::string StringX::ToStringFormated(float value) { return Format(TwoDecimals(value, 7)); }

std::string StringX::ToStringFormated(int value) { return ToStringFormated(static_cast<int64_t>(value)); }

std::string StringX::ToStringFormated(int64_t value) {
  return Format(value == 0 ? std::string() : std::to_string(value));
}

std::string StringX::ToStringFormated(double value) { return Format(TwoDecimals(value, 15)); }

std::string StringX::Format(const std::string& _number) {
  if (_number.empty() || _number[0] != '-') return FormatMagnitude(_number);
  std::string result = "-";
  result += FormatMagnitude(_number.substr(1));
  return result;
}

std::string StringX::FormatMagnitude(const std::string& number) {
  const size_t point = number.find('.');
  const std::string intPart = number.substr(0, point);
  const size_t length = intPart.size();
  if (length >= 4) {
    const size_t a = length - 1;
    // With four or more integer digits at least three follow the head, so the two taken next never
    // reach the point: "12345.67" has a = 4, head "12", decimals "34" and suffix 1, K.
    const std::string head = number.substr(0, a % 3 + 1);
    const std::string decimals = number.substr(head.size(), 2);
    std::string result = head;
    if (decimals != "00") {
      result += '.';
      result += decimals;
    }
    return result + GetSuffix(static_cast<int>(a / 3));
  }
  std::string result = intPart.empty() ? "0" : intPart;
  if (point != std::string::npos) {
    // A second point ends the decimals: "1.2.3" gives 1,2.
    const size_t next = number.find('.', point + 1);
    result += ',';
    result += number.substr(point + 1, next == std::string::npos ? std::string::npos : next - point - 1);
  }
  return result;
}

std::string StringX::GetSuffix(int numberOfThousands) {
  static constexpr const char* c_letters[] = {"K", "M", "B", "T", "Q"};
  if (numberOfThousands < 1) return "";
  // n = 5k + m with m in 1..5: m's letter, then k times "Q" (a loop, where a recursion would go deep).
  const int extraQs = (numberOfThousands - 1) / 5;
  std::string suffix = c_letters[(numberOfThousands - 1) % 5];
  suffix.append(static_cast<size_t>(extraQs), 'Q');
  return suffix;
}

std::string StringX::TwoDecimals(double value, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0.0) return "";
  // The significant digits and the power of ten of the first one: "d.ddde+X".
  char scientific[64];
  // This first rounding removes binary noise: 1234.565f is stored slightly below that value, but
  // its 7 digits read 1234565 and so round up to 1234.57.
  std::snprintf(scientific, sizeof scientific, "%.*e", significantDigits - 1, std::fabs(value));
  std::string digits;
  const char* p = scientific;
  // Keeping only digits drops the point, whichever character the C locale uses for it.
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

  // The digits down to the hundredths, then the thousandths' digit that rounds them (half away from 0).
  std::string fixed;  // integer digits followed by exactly two decimals
  const int firstPlace = exponent;  // power of ten of digits[0]
  // Starting at the units or above gives at least three digits: 0.005 has exponent -3 and yields
  // "000", then its 5 at roundIndex 0 makes that "001".
  for (int place = std::max(firstPlace, 0); place >= -2; --place) {
    const int index = firstPlace - place;
    fixed += index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
  }
  const int roundIndex = firstPlace + 3;
  const bool roundUp = roundIndex >= 0 && roundIndex < static_cast<int>(digits.size()) &&
                       digits[static_cast<size_t>(roundIndex)] >= '5';
  if (roundUp) {
    size_t i = fixed.size();
    while (i > 0 && fixed[i - 1] == '9') fixed[--i] = '0';
    // The carry ran through every digit: 999.999 goes from "99999" to "00000" and needs a new
    // leading 1, for 1000.00.
    if (i == 0) {
      fixed.insert(fixed.begin(), '1');
    } else {
      ++fixed[i - 1];
    }
  }

  std::string integer = fixed.substr(0, fixed.size() - 2);
  std::string decimals = fixed.substr(fixed.size() - 2);
  // When all integer digits are 0 the search gives npos, which erases them all: 0.5 becomes ".5".
  integer.erase(0, integer.find_first_not_of('0'));
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  // Decided before the sign is added, so -0.001 ends as "0" after Format, not "-0".
  if (integer.empty() && decimals.empty()) return "";
  std::string text = value < 0 ? "-" : "";
  text += integer;
  if (!decimals.empty()) text.append(".").append(decimals);
  return text;
}

}  // namespace VelkorTools::Core::Extensions
