// Untrusted scene documents into the scene loader: no crash, no sanitizer report, and a refused document
// leaves no object behind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonText.h"
#include "engine/data/ObjectGraphReader.h"

namespace {

struct World {
  engine::Engine* engine;
  engine::Scene* scene;
};

// Builds the engine and its one scene on the first call; both are then reused by every input. The
// content folder is a path that should not exist, so the documents are read without real content
// files behind them.
World& Setup() {
  static World world = [] {
    engine::Log::SetEchoToStderr(false);
    engine::FileSystem::SetContentFolder("/nonexistent/qel-fuzz-content");
    auto* engine = new engine::Engine();
    fuzz::RegisterFuzzTypes();
    return World{engine, &engine->CreateScene("Fuzz", 0, "Scenes/Fuzz")};
  }();
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& world = Setup();
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Json document;
  if (!engine::JsonText::Parse(text, document)) return 0;
  // Counted after the parse and just before the build, so any difference comes from the build
  // alone. With 5 objects before, a build that makes 3 and then refuses the document must bring
  // the count back to 5.
  const size_t before = world.engine->ObjectCount();
  engine::ObjectGraph graph;
  std::string error;
  const bool built = engine::ObjectGraphReader::Build(document, world.scene, nullptr, graph, error);
  if (!built && world.engine->ObjectCount() != before) {
    std::fprintf(stderr, "fuzz_scene_loader: a refused document left objects behind\n");
    std::abort();
  }
  // A frame over what was built, then everything goes.
  world.engine->Step();
  // Walks a copy of the root list, so destroying a root cannot disturb the loop. Emptying the
  // scene also keeps one input's objects out of the next input's frame.
  for (engine::SceneObject* root : std::vector<engine::SceneObject*>(world.scene->RootObjects())) {
    engine::Object::DestroyImmediate(root);
  }
  return 0;
}
