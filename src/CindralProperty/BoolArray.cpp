/*
 * Connects the boolean array property to the CindralX store and lists its fields for reflection.
 */
#include "CindralProperty/BoolArray.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void BoolArray::Describe(engine::TypeBuilder<BoolArray>& type) {
  type.Name("CindralProperty.BoolArray");
  type.Field<std::string>("key", &BoolArray::key);
  type.Field<bool>("defaultValue", &BoolArray::defaultValue);
  type.Field<int>("defaultSize", &BoolArray::defaultSize);
}

// Both defaults go along with each read, since the property itself keeps no array to fall back on.
std::vector<bool> BoolArray::PPGet() const { return CindralX::GetBoolArray(key, defaultValue, defaultSize); }

void BoolArray::PPSet(const std::vector<bool>& value) { CindralX::SetBoolArray(key, value); }

}  // namespace CindralProperty
