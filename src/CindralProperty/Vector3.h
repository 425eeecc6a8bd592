#pragma once
// A 3D vector preference, stored as a float array.
#include <string>

#include "CindralProperty/CindralPropertySingle.h"
#include "engine/math/Vector3.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Vector3 : public CindralPropertySingle<engine::Vector3> {
 public:
  Vector3() = default;
  Vector3(std::string key, const engine::Vector3& defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<Vector3>& type);

 protected:
  engine::Vector3 PPGet() const override;
  void PPSet(const engine::Vector3& value) override;
};

}  // namespace CindralProperty
