/*
 * Lists the 2D vector array property's fields for reflection and passes whole lists to and from
 * CindralX.
 */
#include "CindralProperty/Vector2Array.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Vector2Array::Describe(engine::TypeBuilder<Vector2Array>& type) {
  type.Name("CindralProperty.Vector2Array");
  type.Field<std::string>("key", &Vector2Array::key);
  type.Field<engine::Vector2>("defaultValue", &Vector2Array::defaultValue);
  type.Field<int>("defaultSize", &Vector2Array::defaultSize);
}

// A damaged entry gives an empty list, not the default one, which is for a missing key.
std::vector<engine::Vector2> Vector2Array::PPGet() const { return CindralX::GetVector2Array(key, defaultValue, defaultSize); }

void Vector2Array::PPSet(const std::vector<engine::Vector2>& value) { CindralX::SetVector2Array(key, value); }

}  // namespace CindralProperty
