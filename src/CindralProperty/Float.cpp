/*
 * Connects a float property to the engine's preference store directly, with no encoding in
 * between, and lists its key and default for reflection.
 */
#include "CindralProperty/Float.h"

#include "engine/data/Preferences.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Float::Describe(engine::TypeBuilder<Float>& type) {
  type.Name("CindralProperty.Float");
  type.Field<std::string>("key", &Float::key);
  type.Field<float>("defaultValue", &Float::defaultValue);
}

float Float::PPGet() const { return engine::Preferences::GetFloat(key, defaultValue); }

void Float::PPSet(const float& value) { engine::Preferences::SetFloat(key, value); }

}  // namespace CindralProperty
