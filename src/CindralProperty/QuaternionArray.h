/*
 * Binds the array property base to the engine's quaternion and overrides its protected read and
 * write hooks.
 */
#pragma once
// A quaternion array preference.
#include <string>
#include <vector>

#include "CindralProperty/CindralPropertyArray.h"
#include "engine/math/Quaternion.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class QuaternionArray : public CindralPropertyArray<engine::Quaternion> {
 public:
  QuaternionArray() = default;
  // The default quaternion fills every slot of the list that is returned while the key is missing.
  QuaternionArray(std::string key, const engine::Quaternion& defaultValue, int defaultSize)
      : CindralPropertyArray(std::move(key), defaultValue, defaultSize) {}

  static void Describe(engine::TypeBuilder<QuaternionArray>& type);

 protected:
  std::vector<engine::Quaternion> PPGet() const override;
  void PPSet(const std::vector<engine::Quaternion>& value) override;
};

}  // namespace CindralProperty
