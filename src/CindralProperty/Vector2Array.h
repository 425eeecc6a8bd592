/*
 * Binds the array property base to the engine's 2D vector and overrides its protected storage
 * hooks.
 */
#pragma once
// A 2D vector array preference.
#include <string>
#include <vector>

#include "CindralProperty/CindralPropertyArray.h"
#include "engine/math/Vector2.h"

namespace engine {
// The builder is used only by reference in this header, so its full definition is left to the
// source file.
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Vector2Array : public CindralPropertyArray<engine::Vector2> {
 public:
  Vector2Array() = default;
  Vector2Array(std::string key, const engine::Vector2& defaultValue, int defaultSize)
      : CindralPropertyArray(std::move(key), defaultValue, defaultSize) {}

  static void Describe(engine::TypeBuilder<Vector2Array>& type);

 protected:
  std::vector<engine::Vector2> PPGet() const override;
  void PPSet(const std::vector<engine::Vector2>& value) override;
};

}  // namespace CindralProperty
