/*
 * Keeps a string property in the engine's preference store as plain text, without the Base64 step
 * of the arrays, and lists its fields for reflection.
 */
#include "CindralProperty/String.h"

#include "engine/data/Preferences.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void String::Describe(engine::TypeBuilder<String>& type) {
  type.Name("CindralProperty.String");
  type.Field<std::string>("key", &String::key);
  type.Field<std::string>("defaultValue", &String::defaultValue);
}

std::string String::PPGet() const { return engine::Preferences::GetString(key, defaultValue); }

void String::PPSet(const std::string& value) { engine::Preferences::SetString(key, value); }

}  // namespace CindralProperty
