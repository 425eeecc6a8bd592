/*
 * Lists the integer array property's fields for reflection and delegates its storage to CindralX.
 */
#include "CindralProperty/IntArray.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void IntArray::Describe(engine::TypeBuilder<IntArray>& type) {
  type.Name("CindralProperty.IntArray");
  type.Field<std::string>("key", &IntArray::key);
  type.Field<int32_t>("defaultValue", &IntArray::defaultValue);
  type.Field<int>("defaultSize", &IntArray::defaultSize);
}

// A stored empty array comes back empty; the default array is built only when the key is missing.
std::vector<int32_t> IntArray::PPGet() const { return CindralX::GetIntArray(key, defaultValue, defaultSize); }

void IntArray::PPSet(const std::vector<int32_t>& value) { CindralX::SetIntArray(key, value); }

}  // namespace CindralProperty
