#pragma once
// A string array preference (each string at most 255 UTF-16 units).
#include <string>
#include <vector>

#include "CindralProperty/CindralPropertyArray.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class StringArray : public CindralPropertyArray<std::string> {
 public:
  StringArray() = default;
  StringArray(std::string key, const std::string& defaultValue, int defaultSize)
      : CindralPropertyArray(std::move(key), defaultValue, defaultSize) {}

  static void Describe(engine::TypeBuilder<StringArray>& type);

 protected:
  std::vector<std::string> PPGet() const override;
  void PPSet(const std::vector<std::string>& value) override;
};

}  // namespace CindralProperty
