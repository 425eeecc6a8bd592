/*
 * Fixes the single-value property base to float and overrides its protected read and write hooks.
 */
#pragma once
// A float preference.
#include <string>

#include "CindralProperty/CindralPropertySingle.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Float : public CindralPropertySingle<float> {
 public:
  Float() = default;
  // The key is taken by value and moved on to the base.
  Float(std::string key, float defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<Float>& type);

 protected:
  float PPGet() const override;
  void PPSet(const float& value) override;
};

}  // namespace CindralProperty
