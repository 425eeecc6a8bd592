#pragma once
// The key-value preference store: 32-bit integers, floats and strings under string keys, kept in one JSON
// file in the data folder ("prefs.json"), read when the store is first used and written atomically by
// Save, when the application quits and when the engine ends (when something changed). The running
// engine's store is reached through the Preferences facade.
//
// A malformed file logs a warning, is kept beside as "prefs.json.corrupt", and the store starts empty.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"

namespace engine {

class PreferenceStore : public EngineService {
 public:
  using Entry = std::variant<int32_t, float, std::string>;
  // Decides whether a set of this key fails (tests use it to stand for a full or broken store).
  using SetFailure = std::function<bool(const std::string& key)>;

  explicit PreferenceStore(Engine& engine);
  ~PreferenceStore() override;

  bool HasKey(const std::string& key) const { return m_entries.count(key) > 0; }
  // The stored value, or `fallback` when the key is absent or holds another kind.
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  // A set replaces whatever kind the key held. False (and nothing changes) when the store refuses it.
  bool SetInt(const std::string& key, int32_t value);
  bool SetFloat(const std::string& key, float value);
  bool SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file now (creating the data folder); false when it can't be written.
  bool Save();

  void SetFailureInjection(SetFailure failure) { m_failure = std::move(failure); }
  // The file behind the store.
  static std::string FilePath();

  void OnTeardown() override;

 private:
  void Read();
  bool Set(const std::string& key, Entry value);

  std::map<std::string, Entry> m_entries;
  SetFailure m_failure;
  bool m_dirty = false;
  ListenerHandle m_quitListener;
};

}  // namespace engine
