#pragma once
// Reading the numbers a developer types into the inspector, culture-invariant and strict: the whole text
// must be the number, integers must fit their width and floats must be finite. Nothing is thrown.
#include <cstdint>
#include <optional>
#include <string_view>

namespace VelkorTools::Lanthe {

std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// A real rounded to the nearest integer, halves to even; none when not finite or beyond 32 bits.
std::optional<int32_t> RoundToInt32(double value);

}  // namespace VelkorTools::Lanthe
