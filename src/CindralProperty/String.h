/*
 * Fixes the single-value property base to std::string and overrides its protected read and write
 * hooks.
 */
#pragma once
// A string preference.
#include <string>

#include "CindralProperty/CindralPropertySingle.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class String : public CindralPropertySingle<std::string> {
 public:
  String() = default;
  // The key is moved into the base, while the default is passed on by reference.
  String(std::string key, const std::string& defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<String>& type);

 protected:
  std::string PPGet() const override;
  void PPSet(const std::string& value) override;
};

}  // namespace CindralProperty
