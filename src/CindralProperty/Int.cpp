/*
 * Reads and writes an integer property straight through the engine's preference store and lists
 * its two inherited fields for reflection.
 */
#include "CindralProperty/Int.h"

#include "engine/data/Preferences.h"
#include "engine/reflect/TypeBuilder.h"

namespace CindralProperty {

void Int::Describe(engine::TypeBuilder<Int>& type) {
  type.Name("CindralProperty.Int");
  type.Field<std::string>("key", &Int::key);
  type.Field<int32_t>("defaultValue", &Int::defaultValue);
}

int32_t Int::PPGet() const { return engine::Preferences::GetInt(key, defaultValue); }

void Int::PPSet(const int32_t& value) { engine::Preferences::SetInt(key, value); }

}  // namespace CindralProperty
