#pragma once
// A registered enumeration: its qualified name and its named values. Values are 32-bit integers; a value
// without a name is still a valid value of the enum (as flags and casts produce).
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

struct EnumEntry {
  std::string name;
  int32_t value = 0;
};

class EnumInfo {
 public:
  EnumInfo(std::string qualifiedName, std::type_index cppType, std::vector<EnumEntry> entries)
      : m_qualifiedName(std::move(qualifiedName)), m_cppType(cppType), m_entries(std::move(entries)) {}

  const std::string& QualifiedName() const { return m_qualifiedName; }
  std::type_index CppType() const { return m_cppType; }
  const std::vector<EnumEntry>& Entries() const { return m_entries; }

  // The first name declared for a value, or empty.
  std::string NameOf(int32_t value) const;
  std::optional<int32_t> ValueOf(const std::string& name) const;
  bool IsDefined(int32_t value) const { return !NameOf(value).empty(); }

 private:
  std::string m_qualifiedName;
  std::type_index m_cppType;
  std::vector<EnumEntry> m_entries;
};

}  // namespace engine
