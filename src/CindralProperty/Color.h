#pragma once
// A colour preference, stored as a float array.
#include <string>

#include "CindralProperty/CindralPropertySingle.h"
#include "engine/math/Color.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace CindralProperty {

class Color : public CindralPropertySingle<engine::Color> {
 public:
  Color() = default;
  Color(std::string key, const engine::Color& defaultValue) : CindralPropertySingle(std::move(key), defaultValue) {}

  static void Describe(engine::TypeBuilder<Color>& type);

 protected:
  engine::Color PPGet() const override;
  void PPSet(const engine::Color& value) override;
};

}  // namespace CindralProperty
