/*
 * Lists the float array property's fields for reflection and passes its reads and writes to
 * CindralX.
 */
#include "CindralProperty/FloatArray.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void FloatArray::Describe(engine::TypeBuilder<FloatArray>& type) {
  type.Name("CindralProperty.FloatArray");
  type.Field<std::string>("key", &FloatArray::key);
  type.Field<float>("defaultValue", &FloatArray::defaultValue);
  type.Field<int>("defaultSize", &FloatArray::defaultSize);
}

std::vector<float> FloatArray::PPGet() const { return CindralX::GetFloatArray(key, defaultValue, defaultSize); }

// The list is written as one entry, so changing one element means passing all of them.
void FloatArray::PPSet(const std::vector<float>& value) { CindralX::SetFloatArray(key, value); }

}  // namespace CindralProperty
