/*
 * Lists the 2D vector property's fields for reflection and delegates its storage to CindralX.
 */
#include "CindralProperty/Vector2.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Vector2::Describe(engine::TypeBuilder<Vector2>& type) {
  type.Name("CindralProperty.Vector2");
  type.Field<std::string>("key", &Vector2::key);
  type.Field<engine::Vector2>("defaultValue", &Vector2::defaultValue);
}

// Plain Vector2 means the property class here, hence the engine:: prefix.
engine::Vector2 Vector2::PPGet() const { return CindralX::GetVector2(key, defaultValue); }

void Vector2::PPSet(const engine::Vector2& value) { CindralX::SetVector2(key, value); }

}  // namespace CindralProperty
