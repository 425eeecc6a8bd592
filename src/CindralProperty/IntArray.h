/*
 * Binds the array property base to int32_t and routes storage through the two protected overrides.
 */
#pragma once
// A 32-bit integer array preference.
#include <cstdint>
#include <string>
#include <vector>

#include "CindralProperty/CindralPropertyArray.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class IntArray : public CindralPropertyArray<int32_t> {
 public:
  IntArray() = default;
  // A negative defaultSize is accepted here, but reading a missing key then logs an error and
  // gives an empty list.
  IntArray(std::string key, int32_t defaultValue, int defaultSize)
      : CindralPropertyArray(std::move(key), defaultValue, defaultSize) {}

  static void Describe(engine::TypeBuilder<IntArray>& type);

 protected:
  std::vector<int32_t> PPGet() const override;
  void PPSet(const std::vector<int32_t>& value) override;
};

}  // namespace CindralProperty
