/*
 * Lets code read and change preferences without holding an engine or a store. The store class is
 * only declared here, so its own header is needed just by callers that use Store() directly.
 */
#pragma once
// The running engine's preference store (see PreferenceStore.h), as static calls.
#include <cstdint>
#include <string>

namespace engine {

class PreferenceStore;

class Preferences {
 public:
  static bool HasKey(const std::string& key);
  static int32_t GetInt(const std::string& key, int32_t fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  // True means the value is held in memory; it reaches the disk with the next save.
  static bool SetInt(const std::string& key, int32_t value);
  static bool SetFloat(const std::string& key, float value);
  static bool SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
  static PreferenceStore& Store();
};

}  // namespace engine
