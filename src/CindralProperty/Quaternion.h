/*
 * Binds the single-value property base to the engine's quaternion and overrides its protected
 * storage hooks.
 */
#pragma once
// A quaternion preference, stored as a float array.
#include <string>

#include "CindralProperty/CindralPropertySingle.h"
#include "engine/math/Quaternion.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

// This class shares its name with the engine type, so the value type must keep its engine:: prefix
// here.
class Quaternion : public CindralPropertySingle<engine::Quaternion> {
 public:
  Quaternion() = default;
  Quaternion(std::string key, const engine::Quaternion& defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<Quaternion>& type);

 protected:
  engine::Quaternion PPGet() const override;
  void PPSet(const engine::Quaternion& value) override;
};

}  // namespace CindralProperty
