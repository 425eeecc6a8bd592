/*
 * Connects the colour property to the CindralX store; inside this namespace plain Color means the
 * property, so the colour value must be written engine::Color.
 */
#include "CindralProperty/Color.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Color::Describe(engine::TypeBuilder<Color>& type) {
  type.Name("CindralProperty.Color");
  type.Field<std::string>("key", &Color::key);
  type.Field<engine::Color>("defaultValue", &Color::defaultValue);
}

engine::Color Color::PPGet() const { return CindralX::GetColor(key, defaultValue); }

void Color::PPSet(const engine::Color& value) { CindralX::SetColor(key, value); }

}  // namespace CindralProperty
