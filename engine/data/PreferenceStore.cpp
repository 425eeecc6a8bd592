/*
 * Holds typed preferences in a map that is filled from disk at construction and then read and
 * changed in memory. A change only raises the dirty flag; a successful Save clears it, so the quit
 * listener and the teardown, which both check the flag, don't write the same state twice. Reading
 * is all or nothing: entries are parsed into a separate map, which replaces the stored one only
 * when the whole file is good.
 */
#include "engine/data/PreferenceStore.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Json.h"
#include "engine/data/JsonText.h"
#include "engine/data/Path.h"
#include "engine/reflect/NumberText.h"

namespace engine {
namespace {

// The file: {"key": {"int": 3}, "other": {"float": 0.5}, "name": {"string": "x"}}.
bool ParseEntries(const Json& json, std::map<std::string, PreferenceStore::Entry>& out) {
  if (!json.is_object()) return false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const Json& entry = it.value();
    // The single key inside an entry names its kind, so an empty entry or one with two kinds is
    // malformed.
    if (!entry.is_object() || entry.size() != 1) return false;
    const std::string& kind = entry.begin().key();
    const Json& value = entry.begin().value();
    if (kind == "int" && value.is_number_integer()) {
      const int64_t v = value.get<int64_t>();
      // An unsigned value beyond the int64 range wraps when read into v and could slip through the
      // range check below: 18446744073709551615 would arrive as -1. Its unsigned form is therefore
      // compared as well.
      if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
      out[it.key()] = static_cast<int32_t>(v);
    } else if (kind == "float" && value.is_number()) {
      // Integers are numbers too, so {"float": 3} loads as 3.0.
      const double v = value.get<double>();
      if (!FitsFloat(v)) return false;
      out[it.key()] = static_cast<float>(v);
    } else if (kind == "string" && value.is_string()) {
      out[it.key()] = value.get<std::string>();
    } else {
      // Entries parsed before the bad one stay in `out`, so a caller must discard the map on
      // false.
      return false;
    }
  }
  return true;
}

}  // namespace

PreferenceStore::PreferenceStore(Engine& engine) : EngineService(engine) {
  Read();
  m_quitListener = Application::Quitting().AddListener([this] {
    if (m_dirty) Save();
  });
}

// The listener captures `this`; left registered, a later quit would call into a destroyed store.
PreferenceStore::~PreferenceStore() { Application::Quitting().RemoveListener(m_quitListener); }

std::string PreferenceStore::FilePath() { return Path::Combine(FileSystem::DataFolder(), "prefs.json"); }

void PreferenceStore::Read() {
  const std::string path = FilePath();
  std::string text;
  // With no readable file the store just starts empty, without a warning.
  if (!FileSystem::ReadText(path, text)) return;
  Json json;
  std::string error;
  std::map<std::string, Entry> entries;
  if (JsonText::Parse(text, json, &error) && ParseEntries(json, entries)) {
    m_entries = std::move(entries);
    return;
  }
  // Done before anything can be saved, because Save writes to this same path and would replace the
  // malformed file.
  const std::string aside = FileSystem::SetAside(path);
  Log::Warning("The preference file " + path + " is malformed" + (error.empty() ? "" : " (" + error + ")") +
               "; starting empty" + (aside.empty() ? "" : " and keeping it as " + aside));
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t fallback) const {
  const auto it = m_entries.find(key);
  // get_if gives null for another kind, so asking for an int under a key that holds a float
  // returns the fallback; nothing is converted.
  const int32_t* v = it == m_entries.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return v ? *v : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
  const auto it = m_entries.find(key);
  const float* v = it == m_entries.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = m_entries.find(key);
  const std::string* v = it == m_entries.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

bool PreferenceStore::Set(const std::string& key, Entry value) {
  // Asked before the map is touched, so a refusal leaves both the old value and the dirty flag as
  // they were.
  if (m_failure && m_failure(key)) {
    Log::Error("The preference store refused to set " + key);
    return false;
  }
  m_entries[key] = std::move(value);
  m_dirty = true;
  return true;
}

bool PreferenceStore::SetInt(const std::string& key, int32_t value) { return Set(key, value); }

bool PreferenceStore::SetFloat(const std::string& key, float value) {
  // JSON has no number for NaN or infinity, so such a value is replaced before it reaches the map.
  if (!std::isfinite(value)) {
    Log::Warning("The preference " + key + " can't hold a non-finite float; it is stored as 0");
    value = 0.0f;
  }
  return Set(key, value);
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) { return Set(key, value); }

void PreferenceStore::DeleteKey(const std::string& key) {
  if (m_entries.erase(key) > 0) m_dirty = true;
}

void PreferenceStore::DeleteAll() {
  // Tested before the clear, since afterwards the map is empty in either case.
  if (!m_entries.empty()) m_dirty = true;
  m_entries.clear();
}

bool PreferenceStore::Save() {
  Json json = Json::object();
  for (const auto& [key, entry] : m_entries) {
    if (const int32_t* i = std::get_if<int32_t>(&entry)) {
      json[key] = Json{{"int", *i}};
    } else if (const float* f = std::get_if<float>(&entry)) {
      json[key] = Json{{"float", JsonText::Float(*f, key)}};
    } else {
      json[key] = Json{{"string", std::get<std::string>(entry)}};
    }
  }
  const std::string folder = FileSystem::DataFolder();
  // The folder must exist before the file is written into it. On failure the dirty flag stays up,
  // so the quit listener or the teardown tries again.
  if (!FileSystem::CreateFolders(folder) || !FileSystem::WriteTextAtomic(FilePath(), JsonText::Dump(json))) {
    return false;
  }
  m_dirty = false;
  return true;
}

void PreferenceStore::OnTeardown() {
  // Catches changes made after the quit listener ran, a save that failed there, and an engine that
  // ends without a quit.
  if (m_dirty) Save();
}

}  // namespace engine
