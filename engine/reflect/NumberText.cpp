#include "engine/reflect/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string ShortestText(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

std::string ShortestText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

bool FitsFloat(double value) {
  // Halfway between FLT_MAX and 2^128: anything below rounds to FLT_MAX or less.
  constexpr double c_limit = 3.4028235677973366e+38;
  return std::isfinite(value) && std::fabs(value) < c_limit;
}

}  // namespace engine
