/*
 * Declares the array property whose store access is supplied by the two protected overrides,
 * reached through the base class's Get and Set.
 */
#pragma once
// A boolean array preference, stored bit-packed.
#include <string>
#include <vector>

#include "CindralProperty/CindralPropertyArray.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class BoolArray : public CindralPropertyArray<bool> {
 public:
  BoolArray() = default;
  // With defaultValue true and defaultSize 3, an absent key reads as true, true, true.
  BoolArray(std::string key, bool defaultValue, int defaultSize)
      : CindralPropertyArray(std::move(key), defaultValue, defaultSize) {}

  static void Describe(engine::TypeBuilder<BoolArray>& type);

 protected:
  std::vector<bool> PPGet() const override;
  void PPSet(const std::vector<bool>& value) override;
};

}  // namespace CindralProperty
