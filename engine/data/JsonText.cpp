#include "engine/data/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/data/JsonParser.h"

namespace engine {
namespace {

// Deeper values (only the library's parser makes them) are left to the library's destructor, which
// needs no stack of calls.
constexpr int c_maxReleaseDepth = JsonParser::c_maxDepth;

void ReleaseChildren(Json& value, int depth) {
  if (depth > c_maxReleaseDepth) return;
  if (value.is_object()) {
    Json::object_t& members = value.get_ref<Json::object_t&>();
    for (auto& member : members) {
      if (member.second.is_structured()) ReleaseChildren(member.second, depth + 1);
    }
    members.clear();
  } else if (value.is_array()) {
    Json::array_t& items = value.get_ref<Json::array_t&>();
    for (Json& item : items) {
      if (item.is_structured()) ReleaseChildren(item, depth + 1);
    }
    items.clear();
  }
}

}  // namespace

bool JsonText::Parse(const std::string& text, Json& out, std::string* error) {
  // The quick reader settles plain text with the very value the library would build and declines
  // everything else, errors included, so the library still decides those.
  if (JsonParser::TryParse(text, out)) return true;
  try {
    out = Json::parse(text);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  }
  out = Json();
  return false;
}

const Json* JsonText::Member(const Json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
    if (name.size() != key.size()) continue;
    size_t i = 0;
    while (i < key.size() && name[i] == key[i]) ++i;
    if (i == key.size()) return &member;
  }
  return nullptr;
}

void JsonText::Release(Json& document) { ReleaseChildren(document, 0); }

std::string JsonText::Dump(const Json& value) {
  try {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const std::exception& e) {
    Log::Error(std::string("Can't write JSON: ") + e.what());
    return "null";
  }
}

Json JsonText::Float(float value, const std::string& context) {
  if (!std::isfinite(value)) {
    Log::Warning("The non-finite float " + context + " is written as 0");
    return 0.0;
  }
  // The shortest float text, read as a double, prints back as that same text; fall back to the exact
  // double in the rare case where rounding twice would change the float.
  char buffer[32];
  *std::to_chars(buffer, buffer + sizeof(buffer) - 1, value).ptr = '\0';
  const double shortest = std::strtod(buffer, nullptr);
  if (static_cast<float>(shortest) == value) return shortest;
  return static_cast<double>(value);
}

Json JsonText::Double(double value, const std::string& context) {
  if (!std::isfinite(value)) {
    Log::Warning("The non-finite double " + context + " is written as 0");
    return 0.0;
  }
  return value;
}

}  // namespace engine
