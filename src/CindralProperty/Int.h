/*
 * Fixes the single-value property base to int32_t and overrides its protected read and write
 * hooks.
 */
#pragma once
// A 32-bit integer preference.
#include <cstdint>
#include <string>

#include "CindralProperty/CindralPropertySingle.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Int : public CindralPropertySingle<int32_t> {
 public:
  Int() = default;
  // The default is handed back by PPGet when the store has no such key.
  Int(std::string key, int32_t defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<Int>& type);

 protected:
  int32_t PPGet() const override;
  void PPSet(const int32_t& value) override;
};

}  // namespace CindralProperty
