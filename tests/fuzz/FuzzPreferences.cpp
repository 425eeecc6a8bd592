// Untrusted preference data: the preference file read by the store (a malformed one set aside whole),
// and the encoded blobs (arrays, longs, vectors, colours) decoded from stored strings. The first byte picks
// which; no crash, no sanitizer report.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ScratchRoot.h"
#include "CindralX/CindralX.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Preferences.h"

namespace {

engine::Engine& Setup() {
  static engine::Engine* engine = [] {
    engine::Log::SetEchoToStderr(false);
    const std::string path = fuzz::ScratchRoot() + "/qel-fuzz-prefs-" + std::to_string(::getpid());
    engine::FileSystem::CreateFolders(path);
    engine::FileSystem::SetDataFolder(path);
    return new engine::Engine();
  }();
  return *engine;
}

void ReadFile(engine::Engine& engine, const std::string& text) {
  const std::string file = engine::PreferenceStore::FilePath();
  if (!engine::FileSystem::WriteTextAtomic(file, text)) return;
  engine::PreferenceStore store(engine);
  // Read whole, or set aside whole: never both gone.
  if (!engine::FileSystem::Exists(file) && !engine::FileSystem::Exists(file + ".corrupt")) {
    std::fprintf(stderr, "fuzz_preferences: the preference file vanished\n");
    std::abort();
  }
  store.GetInt("a");
  store.GetString("b");
  engine::FileSystem::Delete(file);
  engine::FileSystem::Delete(file + ".corrupt");
}

void DecodeBlob(uint8_t kind, const std::string& text) {
  const std::string key = "blob";
  engine::Preferences::SetString(key, text);
  engine::Preferences::SetInt(key + "_lowBits", static_cast<int32_t>(text.size()));
  switch (kind % 12) {
    case 0: CindralX::GetIntArray(key); break;
    case 1: CindralX::GetFloatArray(key); break;
    case 2: CindralX::GetBoolArray(key); break;
    case 3: CindralX::GetStringArray(key); break;
    case 4: CindralX::GetVector2Array(key); break;
    case 5: CindralX::GetVector3Array(key); break;
    case 6: CindralX::GetQuaternionArray(key); break;
    case 7: CindralX::GetColorArray(key); break;
    case 8: CindralX::GetVector3(key); break;
    case 9: CindralX::GetColor(key); break;
    case 10: CindralX::GetLong(key); break;
    default: CindralX::ShowArrayType(key); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& engine = Setup();
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] < 64) {
    ReadFile(engine, text);
  } else {
    DecodeBlob(data[0], text);
  }
  return 0;
}
