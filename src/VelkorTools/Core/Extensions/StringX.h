#pragma once
// Numbers as short texts: thousands separators, and amounts with thousands suffixes (1.50K, 12.34M, 1KQ).
// Every text is culture-invariant.
#include <cstdint>
#include <string>

namespace VelkorTools::Core::Extensions {

class StringX {
 public:
  // Groups of three digits joined by `separator` ("1,234,567"); a negative value groups its magnitude
  // after the sign ("-1,234"). Never begins with a separator.
  static std::string SeparateThousands(int value, const std::string& separator);

  // The value with at most two decimals (nearest hundredth, "." as point, no "0" before the point and
  // nothing at all for 0), then through Format. A float counts 7 significant digits, a double 15.
  static std::string ToStringFormated(float value);
  static std::string ToStringFormated(int value);
  static std::string ToStringFormated(int64_t value);
  static std::string ToStringFormated(double value);

  // From 1000 on: one to three leading characters, "." and the next two digits unless both are 0
  // (truncated, never rounded), then the suffix of the thousands ("12345" gives 12.34K). Below: the
  // integer part ("0" when empty) and the decimals after a comma ("999.5" gives 999,5). A leading "-"
  // stays in front of the formatted magnitude.
  static std::string Format(const std::string& _number);

  // 1 K, 2 M, 3 B, 4 T, 5 Q; above 5 the suffix of n - 5 followed by "Q" (6 KQ, 11 KQQ); below 1 nothing.
  static std::string GetSuffix(int numberOfThousands);

 private:
  // The "#.##" text of a value first rounded to that many significant digits.
  static std::string TwoDecimals(double value, int significantDigits);
  static std::string FormatMagnitude(const std::string& number);
};

}  // namespace VelkorTools::Core::Extensions
