/*
 * Lists the 3D vector array property's fields for reflection and passes whole lists to and from
 * CindralX.
 */
#include "CindralProperty/Vector3Array.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Vector3Array::Describe(engine::TypeBuilder<Vector3Array>& type) {
  type.Name("CindralProperty.Vector3Array");
  type.Field<std::string>("key", &Vector3Array::key);
  type.Field<engine::Vector3>("defaultValue", &Vector3Array::defaultValue);
  type.Field<int>("defaultSize", &Vector3Array::defaultSize);
}

// With a default size of 3 and no stored key, the result is three copies of defaultValue.
std::vector<engine::Vector3> Vector3Array::PPGet() const { return CindralX::GetVector3Array(key, defaultValue, defaultSize); }

void Vector3Array::PPSet(const std::vector<engine::Vector3>& value) { CindralX::SetVector3Array(key, value); }

}  // namespace CindralProperty
