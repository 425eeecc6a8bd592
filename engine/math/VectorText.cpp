/*
 * Joins the components with commas inside parentheses, each with two decimals; an empty list gives
 * "()".
 */
#include "engine/math/VectorText.h"

#include <charconv>

namespace engine {

std::string VectorText(std::initializer_list<float> components) {
  std::string text = "(";
  bool first = true;
  for (const float value : components) {
    if (!first) text += ", ";
    first = false;
    // The longest float in this format takes 43 characters (sign, 39 digits, point, two decimals),
    // so the conversion cannot run out of room.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so result.ptr marks the end.
    text.append(buffer, result.ptr);
  }
  text += ")";
  return text;
}

}  // namespace engine
