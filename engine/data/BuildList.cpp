/*
 * Turns the JSON text of build.json into an ordered list of scene paths and answers lookups
 * between index, path and name. Load finds and reads the file, then hands the text to Parse;
 * failures are logged and leave an empty list, so later lookups simply find nothing.
 */
#include "engine/data/BuildList.h"

#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonText.h"
#include "engine/data/Path.h"

namespace engine {

BuildList BuildList::Load() {
  BuildList list;
  const std::string path = Path::Combine(FileSystem::ContentFolder(), "build.json");
  std::string text;
  if (!FileSystem::ReadText(path, text)) {
    Log::Error("The build list " + path + " is missing or can't be read; no scene can be loaded by build index");
    return list;
  }
  std::string error;
  if (!Parse(text, list, &error)) Log::Error("The build list " + path + " can't be read: " + error);
  return list;
}

bool BuildList::Parse(const std::string& text, BuildList& out, std::string* error) {
  out = BuildList();
  Json json;
  std::string reason;
  if (!JsonText::Parse(text, json, &reason)) {
    if (error) *error = reason;
    return false;
  }
  const auto scenes = json.is_object() ? json.find("scenes") : json.end();
  if (!json.is_object() || scenes == json.end() || !scenes->is_array()) {
    if (error) *error = "expected {\"scenes\": [paths]}";
    return false;
  }
  // Paths gather in a local list and reach `out` only once every entry has passed, so one bad
  // entry leaves `out` empty, not half filled.
  BuildList list;
  for (const Json& scene : *scenes) {
    if (!scene.is_string() || scene.get<std::string>().empty()) {
      if (error) *error = "every scene must be a non-empty path";
      return false;
    }
    list.m_paths.push_back(scene.get<std::string>());
  }
  out = std::move(list);
  return true;
}

std::string BuildList::PathAt(int index) const { return IsValidIndex(index) ? m_paths[static_cast<size_t>(index)] : ""; }

std::string BuildList::NameAt(int index) const { return Path::FileName(PathAt(index)); }

// Paths are tried before names: with "A/Main" at 0 and "Main" at 1, "Main" gives 1, though scene 0
// has that name too. Among equal names the lowest index wins.
int BuildList::IndexOf(const std::string& pathOrName) const {
  for (int i = 0; i < Count(); ++i) {
    if (PathAt(i) == pathOrName) return i;
  }
  for (int i = 0; i < Count(); ++i) {
    if (NameAt(i) == pathOrName) return i;
  }
  return -1;
}

}  // namespace engine
