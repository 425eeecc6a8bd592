/*
 * Binds the array property base to float, with storage supplied by the two protected overrides.
 */
#pragma once
// A float array preference.
#include <string>
#include <vector>

#include "CindralProperty/CindralPropertyArray.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class FloatArray : public CindralPropertyArray<float> {
 public:
  FloatArray() = default;
  // The default is one element value, repeated defaultSize times when nothing is stored under the
  // key.
  FloatArray(std::string key, float defaultValue, int defaultSize)
      : CindralPropertyArray(std::move(key), defaultValue, defaultSize) {}

  static void Describe(engine::TypeBuilder<FloatArray>& type);

 protected:
  std::vector<float> PPGet() const override;
  void PPSet(const std::vector<float>& value) override;
};

}  // namespace CindralProperty
