/*
 * Lists the string array property's fields for reflection and delegates its storage to CindralX.
 */
#include "CindralProperty/StringArray.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void StringArray::Describe(engine::TypeBuilder<StringArray>& type) {
  type.Name("CindralProperty.StringArray");
  type.Field<std::string>("key", &StringArray::key);
  type.Field<std::string>("defaultValue", &StringArray::defaultValue);
  type.Field<int>("defaultSize", &StringArray::defaultSize);
}

std::vector<std::string> StringArray::PPGet() const { return CindralX::GetStringArray(key, defaultValue, defaultSize); }

// One string over the length limit makes CindralX refuse the whole list and leave the old entry in
// place.
void StringArray::PPSet(const std::vector<std::string>& value) { CindralX::SetStringArray(key, value); }

}  // namespace CindralProperty
