/*
 * Binds the array property base to the engine's 3D vector and overrides its protected storage
 * hooks.
 */
#pragma once
// A 3D vector array preference.
#include <string>
#include <vector>

#include "CindralProperty/CindralPropertyArray.h"
#include "engine/math/Vector3.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Vector3Array : public CindralPropertyArray<engine::Vector3> {
 public:
  Vector3Array() = default;
  // The constructor only fills the base's fields; the default size is checked later, when a
  // missing key is read.
  Vector3Array(std::string key, const engine::Vector3& defaultValue, int defaultSize)
      : CindralPropertyArray(std::move(key), defaultValue, defaultSize) {}

  static void Describe(engine::TypeBuilder<Vector3Array>& type);

 protected:
  std::vector<engine::Vector3> PPGet() const override;
  void PPSet(const std::vector<engine::Vector3>& value) override;
};

}  // namespace CindralProperty
