/*
 * Lists the quaternion array property's fields for reflection and passes whole lists to and from
 * CindralX.
 */
#include "CindralProperty/QuaternionArray.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void QuaternionArray::Describe(engine::TypeBuilder<QuaternionArray>& type) {
  type.Name("CindralProperty.QuaternionArray");
  type.Field<std::string>("key", &QuaternionArray::key);
  type.Field<engine::Quaternion>("defaultValue", &QuaternionArray::defaultValue);
  type.Field<int>("defaultSize", &QuaternionArray::defaultSize);
}

// An entry stored by the single Quaternion property is refused here, because it carries the float
// array tag.
std::vector<engine::Quaternion> QuaternionArray::PPGet() const { return CindralX::GetQuaternionArray(key, defaultValue, defaultSize); }

void QuaternionArray::PPSet(const std::vector<engine::Quaternion>& value) { CindralX::SetQuaternionArray(key, value); }

}  // namespace CindralProperty
