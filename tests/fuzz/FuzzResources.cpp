// Untrusted asset and template resources over the game's real classes: loaded by name (refused with an
// error naming the file, or loaded), and a loaded template instantiated and run for a frame. No crash.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "ScratchRoot.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"

namespace {

// Each resource loads once per engine, so every input gets a new name; the engine is renewed now and
// then so the loaded ones don't pile up.
constexpr int c_inputsPerEngine = 500;

std::string ContentFolder() {
  static const std::string folder = [] {
    engine::Log::SetEchoToStderr(false);
    const std::string path = fuzz::ScratchRoot() + "/qel-fuzz-resources-" + std::to_string(::getpid());
    engine::FileSystem::CreateFolders(path + "/Fuzz");
    engine::FileSystem::SetContentFolder(path);
    Qel::Boot::RegisterAllTypes();
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int inputs = 0;
  static engine::Engine* engine = nullptr;
  const std::string folder = ContentFolder();
  if (!engine || inputs % c_inputsPerEngine == 0) {
    delete engine;
    engine = new engine::Engine();
  }
  const std::string name = "Fuzz/R" + std::to_string(inputs++);
  const std::string file = folder + "/" + name + ".json";
  if (!engine::FileSystem::WriteTextAtomic(file, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  if (auto* root = engine::Resources::Load<engine::SceneObject>(name)) {
    engine::SceneObject* copy = engine::ObjectCloner::Instantiate(*root);
    engine->Step();
    if (copy) engine::Object::DestroyImmediate(copy);
  }
  engine::FileSystem::Delete(file);
  return 0;
}
