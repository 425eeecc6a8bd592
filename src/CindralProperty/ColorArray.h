/*
 * Binds the array property base to engine::Color and overrides its two protected storage hooks,
 * PPGet and PPSet.
 */
#pragma once
// A colour array preference.
#include <string>
#include <vector>

#include "CindralProperty/CindralPropertyArray.h"
#include "engine/math/Color.h"

namespace engine {
// Declaring the builder is enough here, since Describe takes it by reference; the source file
// includes its full definition.
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class ColorArray : public CindralPropertyArray<engine::Color> {
 public:
  ColorArray() = default;
  ColorArray(std::string key, const engine::Color& defaultValue, int defaultSize)
      : CindralPropertyArray(std::move(key), defaultValue, defaultSize) {}

  static void Describe(engine::TypeBuilder<ColorArray>& type);

 protected:
  std::vector<engine::Color> PPGet() const override;
  void PPSet(const std::vector<engine::Color>& value) override;
};

}  // namespace CindralProperty
