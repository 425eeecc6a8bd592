// Loading a scene of 2,000 objects from JSON; writing and reading a save-sized object.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/ObjectGraphWriter.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;

namespace {

// Measures JSON work on two kinds of data: a save of nested levels and runs, and a scene whose
// objects carry a component. Each type lists its fields in Describe, and RegisterBenchTypes puts
// Save and Unit in the type registry once a benchmark has its Engine and before it creates either.
// The save benchmarks share MakeSave, while the scene benchmark first writes its own input file to
// a temporary folder. Setup and cleanup stay outside the timed loops.
enum class Status : int32_t { Unplayed, Won, Lost };

struct Run {
  Status status = Status::Unplayed;
  float duration = 0.0f;
  static void Describe(TypeBuilder<Run>& type) {
    type.Name("Bench.Run");
    type.Field("status", &Run::status);
    type.Field("duration", &Run::duration);
  }
};

struct Level {
  std::string name;
  int32_t runs = 0;
  float total = 0.0f;
  float average = 0.0f;
  int32_t won = 0;
  std::vector<Run> history;
  int32_t current = -1;
  // The registered names differ from the C++ members, so renaming a member here leaves its
  // registered name unchanged.
  static void Describe(TypeBuilder<Level>& type) {
    type.Name("Bench.Level");
    type.Field("m_name", &Level::name).Private().Serialized();
    type.Field("m_nbRuns", &Level::runs).Private().Serialized();
    type.Field("m_totalDuration", &Level::total).Private().Serialized();
    type.Field("m_averageDuration", &Level::average).Private().Serialized();
    type.Field("m_nbWon", &Level::won).Private().Serialized();
    type.Field("m_runs", &Level::history);
    type.Field("m_currentRunIndex", &Level::current);
  }
};

class Save : public DataAsset {
 public:
  int32_t coins = 0;
  bool firstTime = true;
  std::vector<Level> levels;
  int32_t lower = 1;
  int32_t fill = 0;
  int32_t real = 0;
  int32_t fake = 1;
  int32_t round = 1;
  static void Describe(TypeBuilder<Save>& type) {
    type.Name("Bench.Save");
    type.Field("m_coins", &Save::coins).Private().Serialized();
    type.Field("m_firstTime", &Save::firstTime).Private().Serialized();
    type.Field("m_levels", &Save::levels).Private().Serialized();
    type.Field("m_lowerMergeLevels", &Save::lower).Private().Serialized();
    type.Field("m_fillBoxValue", &Save::fill).Private().Serialized();
    type.Field("m_realLevelIndex", &Save::real).Private().Serialized();
    type.Field("m_fakeLevelIndex", &Save::fake).Private().Serialized();
    type.Field("m_roundIndex", &Save::round).Private().Serialized();
  }
};

// The fields mix numbers, a vector, a colour, a reference to another Unit and a list, so a scene
// load has to handle more than plain numbers.
class Unit : public Component {
 public:
  float speed = 1.0f;
  int32_t level = 1;
  Vector3 target;
  Color tint = Color::White();
  Ref<Unit> enemy;
  std::vector<int32_t> path;
  Unit() { SetFrameCallbacks(0); }
  static void Describe(TypeBuilder<Unit>& type) {
    type.Name("Bench.Unit");
    type.Field("speed", &Unit::speed);
    type.Field("level", &Unit::level);
    type.Field("target", &Unit::target);
    type.Field("tint", &Unit::tint);
    type.Field("enemy", &Unit::enemy);
    type.Field("path", &Unit::path);
  }
};

// Each benchmark calls this, so the same types reach the global registry several times in one
// process; registering a type again must stay harmless.
void RegisterBenchTypes() {
  RegisterCoreTypes();
  TypeRegistry::Global().Register<Save>();
  TypeRegistry::Global().Register<Unit>();
}

// A save of 100 levels with 10 runs each: larger than a long game's.
Save* MakeSave() {
  Save* save = DataAsset::Create<Save>();
  save->coins = 12345;
  for (int i = 0; i < 100; ++i) {
    Level level;
    level.name = "Level_" + std::to_string(i);
    // Durations go from 30.0 to 30.9 s, so the text holds fractional numbers; 100 levels of 10
    // make 1,000 runs.
    for (int r = 0; r < 10; ++r) level.history.push_back(Run{Status::Won, 30.0f + 0.1f * static_cast<float>(r)});
    level.runs = 10;
    level.total = 301.5f;
    level.average = 30.15f;
    // Index of the last of the ten runs.
    level.current = 9;
    save->levels.push_back(level);
  }
  return save;
}

void BM_SaveWrite(benchmark::State& state) {
  Engine engine;
  RegisterBenchTypes();
  // Built before the loop, so the timing covers only turning it into text.
  const Save* save = MakeSave();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = JsonWriter::ToJson(*save);
    bytes = text.size();
    // Keeps the compiler from dropping a string that nothing else reads.
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
  Engine engine;
  RegisterBenchTypes();
  const std::string text = JsonWriter::ToJson(*MakeSave());
  // One target serves all passes: the first fills a new object, and later ones overwrite an object
  // that already holds 100 levels.
  Save* target = DataAsset::Create<Save>();
  for (auto _ : state) {
    const bool ok = JsonReader::Overwrite(text, *target);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

// The save written to disk the way the game does it: atomically, flushed.
void BM_SaveWriteFile(benchmark::State& state) {
  Engine engine;
  RegisterBenchTypes();
  const Save* save = MakeSave();
  // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and each call
  // gets a folder of its own.
  std::string pattern = (std::filesystem::temp_directory_path() / "qel-bench-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  for (auto _ : state) {
    // The timing includes ToJson; subtract BM_SaveWrite's figure to estimate the share of the file
    // write.
    FileSystem::WriteTextAtomic(folder + "/QelSave.save", JsonWriter::ToJson(*save));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveWriteFile)->Unit(benchmark::kMicrosecond);

// A scene of N objects in a shallow hierarchy, each with a unit referring to another: read from the file,
// built and woken, then unloaded.
void BM_LoadScene(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string pattern = (std::filesystem::temp_directory_path() / "qel-bench-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  FileSystem::SetContentFolder(folder);
  Engine engine;
  RegisterBenchTypes();
  {
    // The input is built in a scene of its own and unloaded once written, so these objects are
    // gone before loading is timed.
    Scene& scratch = engine.CreateScene("Scratch");
    engine.SetActiveScene(&scratch);
    std::vector<SceneObject*> roots;
    std::vector<Unit*> units;
    for (int i = 0; i < count; ++i) {
      SceneObject* o = SceneObject::Create("Unit " + std::to_string(i));
      // Every tenth object is a root and the next nine hang under it: for i = 17 the parent is
      // units[10]. With 2,000 objects that gives 200 roots.
      if (i % 10 != 0) o->GetTransform().SetParent(&units[static_cast<size_t>(i - i % 10)]->GetTransform());
      else roots.push_back(o);
      Unit* u = o->AddComponent<Unit>();
      u->speed = 1.5f + static_cast<float>(i);
      u->target = Vector3(static_cast<float>(i), 0, 2);
      u->path = {i, i + 1, i + 2};
      // Points to an earlier unit, which therefore exists already: unit 7 refers to unit 3. Unit 0
      // has no enemy.
      if (!units.empty()) u->enemy = units[static_cast<size_t>(i / 2)];
      units.push_back(u);
    }
    std::filesystem::create_directories(folder + "/Scenes");
    // Only the roots are passed; children are reached through them. The temporary stream closes at
    // the end of this statement, so the file is complete before the first load.
    std::ofstream(folder + "/Scenes/Big.json") << JsonText::Dump(ObjectGraphWriter::Write(roots, "scene"));
    engine.UnloadSceneNow(scratch);
  }
  SceneLoader& loader = SceneLoader::Get();
  std::string error;
  for (auto _ : state) {
    Scene* scene = loader.LoadNow("Scenes/Big", 0, error);
    if (!scene) {
      // After SkipWithError the loop has to be left by hand; the cleanup below still runs.
      state.SkipWithError(error.c_str());
      break;
    }
    // Unloading happens with the clock stopped, so only the load counts and no pass starts with
    // the previous copy still present.
    state.PauseTiming();
    engine.UnloadSceneNow(*scene);
    state.ResumeTiming();
  }
  // Has to come before the folder is removed.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder + "/Scenes/Big.json"));
  FileSystem::SetContentFolder("");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadScene)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
