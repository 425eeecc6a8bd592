/*
 * Supplies the object types that the data tests save, load and clone, plus temporary folders for
 * their files. Each type's Describe gives the registry a type name and the fields under their data
 * names; members left out of it are run-time state that tests use as probes. RegisterTestTypes has
 * to run before code that looks these types up in the registry. The components report their wakes
 * to the process-wide Trace list, which a test clears before the part it wants to observe.
 */
#pragma once
// Registered classes and a scratch folder shared by the data tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/data/FileSystem.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace data_test {

using engine::Ref;
using engine::TypeBuilder;

// A scratch folder used as both the data folder and the content folder while it lives.
class ScratchFolder {
 public:
  // Points the process-wide folder settings at a new directory, so two of these alive at once
  // would overwrite each other's settings. The content folder is created here, the data folder
  // isn't: code under test or WriteFile has to make it.
  ScratchFolder() {
    // mkdtemp needs a writable buffer ending in six X characters and fills them in place, hence
    // the non-const string.
    std::string pattern = (std::filesystem::temp_directory_path() / "qel-data-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
    engine::FileSystem::SetDataFolder(m_path + "/data");
    engine::FileSystem::SetContentFolder(m_path + "/content");
    std::filesystem::create_directories(m_path + "/content");
  }
  ~ScratchFolder() {
    engine::FileSystem::SetDataFolder("");
    engine::FileSystem::SetContentFolder("");
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::string& Path() const { return m_path; }
  // Builds the path only; neither the file nor the folder has to exist.
  std::string Data(const std::string& name) const { return m_path + "/data/" + name; }
  // Writes content/<name>.json (folders made as needed).
  void WriteContent(const std::string& name, const std::string& text) const {
    // The name may hold slashes: "levels/one" becomes content/levels/one.json, with the levels
    // folder made on the next line.
    const std::filesystem::path file = m_path + "/content/" + name + ".json";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // caller reads it.
    std::ofstream(file, std::ios::binary) << text;
  }
  // Takes a full path, unlike WriteContent, and replaces a file that is already there.
  void WriteFile(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  std::string m_path;
};

// A function-local static in an inline function gives a single list to every source file of the
// program. It is returned by reference so that tests can clear it.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// The numbers are repeated in the Enum table of GameSave::Describe; change both together.
enum class RunStatus : int32_t { Unplayed = 0, Won = 1, Lost = 2 };

struct Run {
  RunStatus status = RunStatus::Unplayed;
  float duration = 0.0f;
  static void Describe(TypeBuilder<Run>& type) {
    type.Name("Tests.Save+Run");
    type.Field("status", &Run::status);
    type.Field("duration", &Run::duration);
  }
};

struct LevelRecord {
  std::string name;
  int32_t runCount = 0;
  std::vector<Run> runs;
  int32_t currentRun = -1;
  static void Describe(TypeBuilder<LevelRecord>& type) {
    type.Name("Tests.Save+Level");
    // The data name differs from the C++ member name, so renaming the member leaves the data alone
    // while renaming the string changes the format. A private field is marked Serialized to be
    // stored.
    type.Field("m_name", &LevelRecord::name).Private().Serialized();
    type.Field("m_nbRuns", &LevelRecord::runCount).Private().Serialized();
    type.Field("m_runs", &LevelRecord::runs);
    type.Field("m_currentRunIndex", &LevelRecord::currentRun);
  }
};

class Settings : public engine::DataAsset {
 public:
  int32_t level = 1;
  float speed = 1.0f;
  // Refers to the same class, so assets can form chains or point back at themselves.
  Ref<Settings> next;
  int wakes = 0;          // run-time only
  int seenLevelAtWake = 0;
  static void Describe(TypeBuilder<Settings>& type) {
    type.Name("Tests.Settings");
    type.Field("level", &Settings::level);
    type.Field("speed", &Settings::speed);
    type.Field("next", &Settings::next);
  }

 protected:
  void Awake() override {
    ++wakes;
    // Keeps the level as it was during Awake, so a test can tell whether the fields were filled in
    // before the wake or after it.
    seenLevelAtWake = level;
  }
};

class SaveBase : public engine::DataAsset {
 public:
  int32_t version = 1;
  std::string fileName = "mySave";  // where the file lives: never written
  static void Describe(TypeBuilder<SaveBase>& type) {
    type.Name("Tests.SaveBase").Abstract();
    type.Field("version", &SaveBase::version);
    // Described but excluded from the data, which differs from a member that Describe doesn't
    // mention at all.
    type.Field("fileName", &SaveBase::fileName).NonSerialized();
  }
};

// Holds one field of many kinds: integers of two widths, float and double, text, math types,
// nested lists, records, an enum and an asset reference. A new kind of field can be covered by
// adding it here and in Describe.
class GameSave : public SaveBase {
 public:
  int32_t coins = 0;
  bool firstTime = true;
  std::vector<LevelRecord> levels;
  RunStatus last = RunStatus::Unplayed;
  float volume = 0.5f;
  double precise = 0.0;
  int64_t big = 0;
  std::string title;
  engine::Vector2 v2;
  engine::Vector3 spot;
  engine::Vector4 v4;
  engine::Quaternion turn;
  engine::Color tint;
  engine::Rect area;
  std::vector<std::string> names;
  std::vector<std::vector<int32_t>> grid;
  Ref<Settings> settings;
  int runtimeOnly = 0;
  static void Describe(TypeBuilder<GameSave>& type) {
    type.Name("Tests.Save").Base<SaveBase>();
    type.Field("m_coins", &GameSave::coins).Private().Serialized();
    type.Field("m_firstTime", &GameSave::firstTime).Private().Serialized();
    type.Field("m_levels", &GameSave::levels).Private().Serialized();
    type.Field("last", &GameSave::last);
    type.Field("volume", &GameSave::volume);
    type.Field("precise", &GameSave::precise);
    type.Field("big", &GameSave::big);
    type.Field("title", &GameSave::title);
    type.Field("v2", &GameSave::v2);
    type.Field("spot", &GameSave::spot);
    type.Field("v4", &GameSave::v4);
    type.Field("turn", &GameSave::turn);
    type.Field("tint", &GameSave::tint);
    type.Field("area", &GameSave::area);
    type.Field("names", &GameSave::names);
    type.Field("grid", &GameSave::grid);
    type.Field("settings", &GameSave::settings);
    // Private without Serialized, in contrast to m_coins, m_firstTime and m_levels above.
    type.Field("m_runtimeOnly", &GameSave::runtimeOnly).Private();
    type.Enum<RunStatus>("ERunStatus", {{"UNPLAYED", 0}, {"WON", 1}, {"LOST", 2}});
  }
};

// Early-waking component, so tests can see wakes ordered by execution order.
class Manager : public engine::Component {
 public:
  // Lower runs earlier: at -1000 a Manager wakes ahead of a Mover on the same object, even when
  // the Mover was added first.
  static constexpr int c_executionOrder = -1000;
  int pings = 0;
  void Ping() { ++pings; }
  static void Describe(TypeBuilder<Manager>& type) {
    type.Name("Tests.Manager");
    type.Field("pings", &Manager::pings);
    // Makes Ping reachable by its name, which is how persistent event calls refer to it.
    type.Method("Ping", &Manager::Ping);
  }

 protected:
  void Awake() override { Trace().push_back("Manager.Awake " + Name()); }
};

// Its references cover each kind of target: another Mover, a Transform, a SceneObject, a different
// component, an asset, a list of references and the targets inside an event.
class Mover : public engine::Component {
 public:
  float speed = 1.0f;
  Ref<Mover> buddy;
  Ref<engine::Transform> anchor;
  Ref<engine::SceneObject> thing;
  Ref<Manager> manager;
  Ref<Settings> settings;
  std::vector<Ref<Mover>> crowd;
  engine::Event<> onDone;
  // -1 stands for "not woken yet", as the tests use positive speeds.
  float speedAtWake = -1.0f;  // run-time only
  bool woke = false;
  static void Describe(TypeBuilder<Mover>& type) {
    type.Name("Tests.Mover");
    type.Field("speed", &Mover::speed);
    type.Field("buddy", &Mover::buddy);
    type.Field("anchor", &Mover::anchor);
    type.Field("thing", &Mover::thing);
    type.Field("manager", &Mover::manager);
    type.Field("settings", &Mover::settings);
    type.Field("crowd", &Mover::crowd);
    type.Field("onDone", &Mover::onDone);
  }

 protected:
  void Awake() override {
    woke = true;
    speedAtWake = speed;
    Trace().push_back("Mover.Awake " + Name());
  }
};

// Leaves out Run and LevelRecord, which GameSave contains by value, and the classes that single
// tests register for themselves.
inline void RegisterTestTypes() {
  engine::RegisterCoreTypes();
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Settings>();
  registry.Register<GameSave>();
  registry.Register<Manager>();
  registry.Register<Mover>();
}

}  // namespace data_test
