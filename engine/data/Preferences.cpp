/*
 * Forwards static calls to the preference store of the current engine, passing arguments and
 * results through unchanged. No state is kept here, so the calls follow whichever engine is
 * current.
 */
#include "engine/data/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/data/PreferenceStore.h"

namespace engine {

// Looked up on each call rather than cached, because the store belongs to its engine; a caller
// must not keep the reference past that engine's end.
PreferenceStore& Preferences::Store() { return Engine::Current().GetService<PreferenceStore>(); }
bool Preferences::HasKey(const std::string& key) { return Store().HasKey(key); }
int32_t Preferences::GetInt(const std::string& key, int32_t fallback) { return Store().GetInt(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Store().GetString(key, fallback);
}
bool Preferences::SetInt(const std::string& key, int32_t value) { return Store().SetInt(key, value); }
bool Preferences::SetFloat(const std::string& key, float value) { return Store().SetFloat(key, value); }
bool Preferences::SetString(const std::string& key, const std::string& value) { return Store().SetString(key, value); }
void Preferences::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
bool Preferences::Save() { return Store().Save(); }

}  // namespace engine
