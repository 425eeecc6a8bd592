/*
 * Lists the 3D vector property's fields for reflection and delegates its storage to CindralX.
 */
#include "CindralProperty/Vector3.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Vector3::Describe(engine::TypeBuilder<Vector3>& type) {
  type.Name("CindralProperty.Vector3");
  type.Field<std::string>("key", &Vector3::key);
  type.Field<engine::Vector3>("defaultValue", &Vector3::defaultValue);
}

// A stored entry with fewer than three floats reads as zero, not as the default.
engine::Vector3 Vector3::PPGet() const { return CindralX::GetVector3(key, defaultValue); }

void Vector3::PPSet(const engine::Vector3& value) { CindralX::SetVector3(key, value); }

}  // namespace CindralProperty
