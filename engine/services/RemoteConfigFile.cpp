/*
 * Reads a remote configuration from JSON text and turns its values into texts. Load checks that
 * the file opens and is not too large, then hands its contents to Parse, which checks the
 * structure before it collects anything. A structural error rejects the whole configuration, while
 * an unusable single value costs just that key.
 */
#include "engine/services/RemoteConfigFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

void Reject(const std::string& origin, const std::string& why) {
  Log::Warning("Remote config " + origin + ": " + why + "; no values are delivered");
}

// Reads an optional text member; false when it is there but not a text.
bool ReadText(const nlohmann::json& root, const char* name, std::string& out) {
  const auto it = root.find(name);
  if (it == root.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::optional<RemoteConfigValues> RemoteConfigFile::Parse(const std::string& text, const std::string& origin) {
  // With exceptions switched off by the last argument, malformed text comes back as a discarded
  // value, tested next.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    Reject(origin, "not valid JSON");
    return std::nullopt;
  }
  if (!root.is_object()) {
    Reject(origin, "the top level must be an object");
    return std::nullopt;
  }
  const auto values = root.find("values");
  if (values == root.end() || !values->is_object()) {
    Reject(origin, "\"values\" must be an object of keys and values");
    return std::nullopt;
  }
  RemoteConfigValues out;
  // Missing members leave the ids empty and are accepted; a member of another type, even null,
  // rejects the configuration.
  if (!ReadText(root, "abTestId", out.abTestId) || !ReadText(root, "abVariantId", out.abVariantId)) {
    Reject(origin, "\"abTestId\" and \"abVariantId\" must be texts");
    return std::nullopt;
  }
  for (const auto& [key, value] : values->items()) {
    if (value.is_string()) {
      // Taken with get because dump would keep the JSON quotes around the text.
      out.values[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      out.values[key] = value.dump();
    } else {
      Log::Warning("Remote config " + origin + ": the value of \"" + key +
                   "\" is not a text, number or boolean; skipped");
    }
  }
  return out;
}

std::optional<RemoteConfigValues> RemoteConfigFile::Load(const std::string& path) {
  // Opened at the end so that tellg gives the size before anything is read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    Reject(path, "the file cannot be read");
    return std::nullopt;
  }
  const std::streamoff size = in.tellg();
  // The sign is tested before the cast, since tellg reports failure as -1. A file of exactly
  // 16777216 bytes is still accepted.
  if (size < 0 || static_cast<uint64_t>(size) > c_maxFileBytes) {
    Log::Error("Remote config " + path + ": the file is " + std::to_string(size) + " bytes, more than the " +
               std::to_string(c_maxFileBytes) + " a remote configuration may have; no values are delivered");
    return std::nullopt;
  }
  in.seekg(0);
  // An empty file ends up as an empty text, which Parse rejects as not valid JSON.
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

}  // namespace engine
