/*
 * Translates between enum names and values by linear search in declaration order; an unknown value
 * gives an empty string, an unknown name nullopt.
 */
#include "engine/reflect/EnumInfo.h"

namespace engine {

std::string EnumInfo::NameOf(int32_t value) const {
  for (const EnumEntry& e : m_entries) {
    if (e.value == value) return e.name;
  }
  return {};
}

std::optional<int32_t> EnumInfo::ValueOf(const std::string& name) const {
  for (const EnumEntry& e : m_entries) {
    if (e.name == name) return e.value;
  }
  return std::nullopt;
}

}  // namespace engine
