/*
 * Lists the inherited key, default colour and default size for reflection, and hands reads and
 * writes of the whole colour list to CindralX under that key.
 */
#include "CindralProperty/ColorArray.h"

#include "CindralX/CindralX.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void ColorArray::Describe(engine::TypeBuilder<ColorArray>& type) {
  type.Name("CindralProperty.ColorArray");
  type.Field<std::string>("key", &ColorArray::key);
  type.Field<engine::Color>("defaultValue", &ColorArray::defaultValue);
  type.Field<int>("defaultSize", &ColorArray::defaultSize);
}

// The default colour and size matter only while the key is missing.
std::vector<engine::Color> ColorArray::PPGet() const { return CindralX::GetColorArray(key, defaultValue, defaultSize); }

void ColorArray::PPSet(const std::vector<engine::Color>& value) { CindralX::SetColorArray(key, value); }

}  // namespace CindralProperty
