#pragma once
// A boolean preference, stored as the integer 1 or 0 (only 1 reads as true).
#include <string>

#include "CindralProperty/CindralPropertySingle.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Bool : public CindralPropertySingle<bool> {
 public:
  Bool() = default;
  Bool(std::string key, bool defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<Bool>& type);

 protected:
  bool PPGet() const override;
  void PPSet(const bool& value) override;
};

}  // namespace CindralProperty
