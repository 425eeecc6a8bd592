// Untrusted save files read by the game's save class through its save manager: either read (and every
// value then in its sound range, so playing on cannot overflow) or refused and set aside whole.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ScratchRoot.h"
#include "_Game/Scripts/StandardSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Prepares the process once, on the first call. The caller asks for the folder before it creates a
// save object, so the data folder, the engine and the registered save type are all in place by
// then.
const std::string& Folder() {
  static const std::string folder = [] {
    engine::Log::SetEchoToStderr(false);
    const std::string path = fuzz::ScratchRoot() + "/qel-fuzz-save-" + std::to_string(::getpid());
    engine::FileSystem::CreateFolders(path);
    engine::FileSystem::SetDataFolder(path);
    new engine::Engine();
    engine::TypeRegistry::Global().Register<Qel::StandardSaveData>();
    return path;
  }();
  return folder;
}

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_save: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = Folder() + "/QelSave.save";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!engine::FileSystem::WriteTextAtomic(file, bytes)) return 0;
  Qel::StandardSaveData* save = Qel::StandardSaveData::Create("QelSave");
  if (save->Load()) {
    // Checked straight after the read, before the calls below can change the state. The level
    // numbers and the merge level start at 1, while the fill box value may be 0.
    if (save->FakeLevelIndex() < 1 || save->RoundLevelIndex() < 1 || save->LowerMergeLevel() < 1 || save->FillBoxValue() < 0) {
      Fail("a value outside its sound range survived the read");
    }
    // Plays a win on top of the values just read, so that arithmetic on extreme but accepted
    // numbers runs under the sanitizers. The text is built for the same reason and then dropped.
    save->NewLevel("L01");
    save->UpdateCurrentLevel(Qel::StandardSaveData::ERunStatus::WON, 10.0f);
    save->ToText();
  } else {
    std::string kept;
    if (!engine::FileSystem::ReadText(file + ".corrupt", kept)) Fail("a refused save was not set aside");
    // The copy has to go, or it would satisfy the check above for a later refused input that set
    // nothing aside.
    engine::FileSystem::Delete(file + ".corrupt");
  }
  engine::FileSystem::Delete(file);
  // Every input creates its own save object, so each is destroyed here rather than piling up in
  // the engine that all inputs share.
  engine::Object::DestroyImmediate(save);
  return 0;
}
