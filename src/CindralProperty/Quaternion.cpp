/*
 * Lists the quaternion property's fields for reflection and leaves its storage to CindralX.
 */
#include "CindralProperty/Quaternion.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Quaternion::Describe(engine::TypeBuilder<Quaternion>& type) {
  type.Name("CindralProperty.Quaternion");
  type.Field<std::string>("key", &Quaternion::key);
  type.Field<engine::Quaternion>("defaultValue", &Quaternion::defaultValue);
}

// The default covers a missing key only; an entry that cannot be decoded reads as the identity
// rotation.
engine::Quaternion Quaternion::PPGet() const { return CindralX::GetQuaternion(key, defaultValue); }

void Quaternion::PPSet(const engine::Quaternion& value) { CindralX::SetQuaternion(key, value); }

}  // namespace CindralProperty
