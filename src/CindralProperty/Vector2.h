#pragma once
// A 2D vector preference, stored as a float array.
#include <string>

#include "CindralProperty/CindralPropertySingle.h"
#include "engine/math/Vector2.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Vector2 : public CindralPropertySingle<engine::Vector2> {
 public:
  Vector2() = default;
  Vector2(std::string key, const engine::Vector2& defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<Vector2>& type);

 protected:
  engine::Vector2 PPGet() const override;
  void PPSet(const engine::Vector2& value) override;
};

}  // namespace CindralProperty
