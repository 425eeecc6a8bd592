// Scene levels: additive load by build index, the frame timing of load and unload, the level-root search.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevel.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FileSystem.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/TypeRegistry.h"

namespace LevelTests {

using VelkorTools::LevelManager::LevelManager;
using namespace VelkorTools::LevelManager::Levels;
using namespace VelkorTools::LevelManager::Levels::Scenes;

// Collects the hook calls, callbacks and the runner's log message in one list, so the tests can
// check their order against each other. It is global because the hook also runs on copies made by
// the level manager, which have no link to the fixture.
std::vector<std::string> g_events;

class RecordingSceneLevelData : public SceneLevelData {
 public:
  static void Describe(engine::TypeBuilder<RecordingSceneLevelData>& type) {
    type.Name("LevelTests.RecordingSceneLevelData").Base<SceneLevelData>();
    type.Field("refusal", &RecordingSceneLevelData::refusal).Serialized();  // the level manager's copy keeps it
  }
  void OnLevelCreated(Level* level) override {
    // Recorded before the refusal is looked at, so an abandoned load still leaves its hook entry
    // in the list.
    g_events.push_back("hook " + level->GetSceneObject().Name() + " @" + std::to_string(engine::Time::FrameCount()));
    if (!refusal.empty()) AbandonLoad(refusal);
  }
  std::string refusal;  // when set, the hook finds the level unplayable for this reason
};

// Each test writes a small set of scene files to a temporary folder, points the engine's file
// system at it and loads levels from there by build index. Events are stamped with the frame they
// happen in, so the tests pin the exact frame of the hook and the callbacks as well as their
// order. Static state of the level manager and the runner is reset first, and TearDown takes back
// the log listener and the content folder, which would otherwise reach into the next test.
class SceneLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelManager::ResetStaticStateForTests();
    SceneLevelData::Runnel::ResetStaticStateForTests();
    g_events.clear();
    engine::TypeRegistry::Global().Register<SceneLevel>();
    engine::TypeRegistry::Global().Register<RecordingSceneLevelData>();
    engine::TypeRegistry::Global().Register<SceneLevelData::Runnel>();
    // The test's own name is part of the folder, so tests of this fixture do not share files.
    m_folder = std::filesystem::path(::testing::TempDir()) /
               (std::string("qel-scenelevel-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_folder);
    // A scene's place in this list is its build index: Main is 0, Level is 1 and NoRoot is 2.
    Write("build", R"({"scenes":["Main","Level","NoRoot"]})");
    Write("Main", R"({"kind":"scene","objects":[{"name":"Managers"}]})");
    // The scene has three roots, and its usable SceneLevel sits on a child, so the search has to
    // go below the roots. The inactive object that comes earlier also carries a SceneLevel and has
    // to be passed over.
    Write("Level", R"({"kind":"scene","objects":[
        {"name":"Ground"},
        {"name":"Hidden","active":false,"components":[{"type":"VelkorTools.LevelManager.Levels.Scenes.SceneLevel"}]},
        {"id":3,"name":"Holder"},
        {"name":"Root","parent":3,"components":[{"type":"VelkorTools.LevelManager.Levels.Scenes.SceneLevel"}]}]})");
    Write("NoRoot", R"({"kind":"scene","objects":[{"name":"Nothing"}]})");
    engine::FileSystem::SetContentFolder(m_folder.string());
    manager = engine::SceneObject::Create("Managers")->AddComponent<LevelManager>();
    capture = std::make_unique<engine::LogCapture>();
    engine::Log::MessageReceived().RemoveAllListeners();
    logListener = engine::Log::MessageReceived().AddListener([](const std::string& m, const std::string&, engine::LogType) {
      // The comparison is exact, including the space at the end of the message.
      if (m == "CheckLoadProgression Ended ") g_events.push_back("ended");
    });
  }
  void TearDown() override {
    engine::Log::MessageReceived().RemoveListener(logListener);
    engine::FileSystem::SetContentFolder("");
    std::filesystem::remove_all(m_folder);
  }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(m_folder);
    std::ofstream(m_folder / (name + ".json")) << text;
  }
  RecordingSceneLevelData* Asset(int buildIndex) {
    auto* data = engine::DataAsset::Create<RecordingSceneLevelData>();
    data->GetSceneReference().sceneBuildIndex = buildIndex;
    return data;
  }
  std::string At() { return " @" + std::to_string(engine::Time::FrameCount()); }

  std::filesystem::path m_folder;
  engine::Engine engine;
  LevelManager* manager = nullptr;
  std::unique_ptr<engine::LogCapture> capture;
  engine::ListenerHandle logListener;
};

TEST_F(SceneLevelTest, LoadReportsProgressThenWaitsAZeroSecondWaitBeforeTheHook) {
  // One step is run first so that the load begins in frame 1. The first progress report comes from
  // within Load itself and carries that frame number.
  engine.Step();  // frame 1
  // Taken before the load, because the level's scene becomes the active one once it is up.
  engine::Scene* firstScene = engine::SceneManager::GetActiveScene();
  RecordingSceneLevelData* asset = Asset(1);
  // std::to_string writes six decimals, so the first three characters give one decimal, such as
  // "0.0".
  asset->Load([this](float p) { g_events.push_back("progress " + std::to_string(p).substr(0, 3) + At()); },
              [this] { g_events.push_back("finish" + At()); });
  engine.RunFrames(4);
  EXPECT_EQ(g_events, (std::vector<std::string>{"progress 0.0 @1", "progress 0.0 @2", "hook Root @4", "ended",
                                                 "finish @4"}));
  Level* level = asset->GetLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetLevelData(), asset);
  EXPECT_EQ(level->RootHaldens().size(), 3u);  // every root, not only the one holding the level
  EXPECT_EQ(manager->ActiveLevelData(), asset);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Level");
  // The runner is named after its class and lives in the scene that was active at the first load, so
  // it outlives the level's scene.
  const engine::Ref<engine::SceneObject> runner(
      engine::SceneObject::Find("VelkorTools.LevelManager.Levels.Scenes.SceneLevelData+Runnel"));
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner->GetScene(), firstScene);
  asset->Unload(nullptr);
  engine.RunFrames(4);
  EXPECT_FALSE(engine::SceneManager::GetSceneByBuildIndex(1));
  EXPECT_TRUE(runner);
}

TEST_F(SceneLevelTest, AnInstantLoadReportsNoProgress) {
  engine::SceneLoader::Get().SetOperationFrames(0);
  engine.Step();
  Asset(1)->Load([](float) { g_events.push_back("progress"); }, [this] { g_events.push_back("finish" + At()); });
  engine.RunFrames(2);
  // Begun in frame 1, the hook runs in frame 2: even a load that is done at once pays one frame
  // for the zero-second wait. The ordinary load in the test above gets there in frame 4.
  EXPECT_EQ(g_events, (std::vector<std::string>{"hook Root @2", "ended", "finish @2"}));
}

TEST_F(SceneLevelTest, ASceneWithoutALevelRootIsReportedOnceAndNeverFinishes) {
  engine.Step();
  Asset(2)->Load(nullptr, [] { g_events.push_back("finish"); });
  engine.RunFrames(5);
  EXPECT_TRUE(g_events.empty());
  // Without a level root the asset never becomes the active level, and the finish callback is not
  // run either.
  EXPECT_EQ(manager->ActiveLevelData(), nullptr);
  EXPECT_EQ(capture->Count(engine::LogType::Error), 1);
  EXPECT_TRUE(capture->Contains(engine::LogType::Error, "(build index 2, NoRoot) holds no active SceneLevel"));
}

TEST_F(SceneLevelTest, AnInvalidBuildIndexLogsAnErrorAndNeverFinishes) {
  Asset(9)->Load(nullptr, [] { g_events.push_back("finish"); });
  engine.RunFrames(4);
  EXPECT_TRUE(g_events.empty());
  EXPECT_GE(capture->Count(engine::LogType::Error), 1);
  // The build list has three scenes, so index 9 is outside it while 0 is its first entry.
  EXPECT_FALSE(Asset(9)->GetSceneReference().IsRegisteredInBuildSettings());
  EXPECT_TRUE(Asset(0)->GetSceneReference().IsRegisteredInBuildSettings());
}

TEST_F(SceneLevelTest, UnloadCallsBackAtLeastOneFrameAfterTheSceneIsGone) {
  RecordingSceneLevelData* asset = Asset(1);
  asset->Load(nullptr, nullptr);
  engine.RunFrames(4);
  ASSERT_NE(asset->GetLevel(), nullptr);
  engine::Scene* scene = engine::SceneManager::GetSceneByBuildIndex(1);
  int64_t goneAt = 0, calledAt = 0;
  asset->Unload([&] { calledAt = engine::Time::FrameCount(); });
  for (int i = 0; i < 5; ++i) {
    engine.Step();
    // Keeps only the first frame after which the scene is no longer loaded. Both numbers start at
    // 0, so an unload that never happens or never calls back fails the checks below.
    if (!scene->IsLoaded() && goneAt == 0) goneAt = engine::Time::FrameCount();
  }
  EXPECT_GT(goneAt, 0);
  EXPECT_GT(calledAt, goneAt);
  EXPECT_EQ(asset->GetLevel(), nullptr);  // its root was destroyed with the scene
}

TEST_F(SceneLevelTest, LevelManagerUnloadsThePreviousLevelBeforeLoadingTheNext) {
  auto* sequence = engine::DataAsset::Create<VelkorTools::LevelManager::Levels::LevelSequences::LevelSequenceByLoop>();
  // Both entries load the same scene, so the two levels cannot be told apart by name. The test
  // holds on to the first scene's pointer instead and asks it whether it is still loaded.
  sequence->m_levelsData = {Asset(1), Asset(1)};
  manager->SetLevelSequence(sequence);
  manager->LoadLevel(0, nullptr, nullptr, [] { g_events.push_back("first up"); }, true);
  engine.RunFrames(4);
  engine::Scene* first = engine::SceneManager::GetSceneByBuildIndex(1);
  ASSERT_NE(first, nullptr);
  manager->LoadLevel(1, [first] { g_events.push_back(first->IsLoaded() ? "start while loaded" : "start after unload"); },
                     nullptr, [] { g_events.push_back("second up"); }, true);
  // The second request is made in frame 4. A load needs three frames to reach its hook, so a hook
  // in frame 10 means that loading began in frame 7, after the unload was through.
  engine.RunFrames(8);
  EXPECT_EQ(g_events, (std::vector<std::string>{"hook Root @3", "ended", "first up", "start after unload",
                                                 "hook Root @10", "ended", "second up"}));
  // The unloaded first copy stays in the manager's list, so the active level is found at place 1.
  EXPECT_EQ(manager->ActiveLevelData(), manager->GetLoadedLevelDataAt(1));
}

TEST_F(SceneLevelTest, ALevelItsHookFindsUnplayableGoesAgainAndTheNextOneComesUp) {
  RecordingSceneLevelData* broken = Asset(1);
  // Set on the asset before the request, because the manager loads a copy and the reason has to be
  // carried over to it.
  broken->refusal = "its warrior template is unreadable";
  auto* sequence = engine::DataAsset::Create<VelkorTools::LevelManager::Levels::LevelSequences::LevelSequenceByLoop>();
  sequence->m_levelsData = {broken, Asset(1)};
  manager->SetLevelSequence(sequence);
  int finishes = 0;
  manager->LoadLevel(0, nullptr, nullptr, [&finishes] { ++finishes; }, true);
  engine.RunFrames(12);
  // The broken level's finish never runs; the one loaded in its place finishes once.
  EXPECT_EQ(g_events, (std::vector<std::string>{"hook Root @3", "hook Root @6", "ended"}));
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(manager->ActiveLevelIndex(), 1);
  EXPECT_EQ(manager->ActiveLevelData(), manager->GetLoadedLevelDataAt(1));
  EXPECT_EQ(capture->Count(engine::LogType::Error), 1);
  EXPECT_TRUE(capture->Contains(engine::LogType::Error,
                                "did not load: its warrior template is unreadable; loading level index 1 in its place"));
  // Only the level that came up is loaded beside the first scene.
  int levelScenes = 0;
  for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
    if (engine::SceneManager::GetSceneAt(i)->Name() == "Level") ++levelScenes;
  }
  // The refused level uses the same scene, so a count of 2 would mean that its scene had been left
  // behind.
  EXPECT_EQ(levelScenes, 1);
}

TEST_F(SceneLevelTest, ASceneReferenceLoadsByNamePathAndBuildIndexWithAModeOrParameters) {
  // With zero operation frames a scene operation is complete when its call returns, so the test
  // can check the scene count after each call without stepping the engine.
  engine::SceneLoader::Get().SetOperationFrames(0);
  VelkorTools::LevelManager::SceneReference level;
  level.sceneBuildIndex = 1;
  level.SetScenePath("Level");
  level.LoadSceneByName(engine::LoadSceneMode::Additive);
  ASSERT_NE(level.GetSceneByName(), nullptr);
  level.LoadSceneByBuildIndex(engine::LoadSceneMode::Additive);  // a second copy
  EXPECT_EQ(engine::SceneManager::SceneCount(), 3);              // the test's own scene and two levels
  // Single mode replaces everything that is loaded, so the three scenes become one, and that one
  // is also the active scene.
  level.LoadSceneByPath(engine::LoadSceneMode::Single);
  EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), level.Scene());
  EXPECT_EQ(level.GetSceneByBuildInex(), level.Scene());

  const auto added = level.LoadSceneByBuildIndexAsync(engine::LoadSceneParameters{engine::LoadSceneMode::Additive});
  ASSERT_TRUE(added->IsDone());
  EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
  // Two copies of the level are loaded at this point. This call removes one and the next call the
  // other, after which the reference finds no scene.
  ASSERT_NE(level.UnloadSceneByPathAsynch(engine::UnloadSceneOptions::UnloadAllEmbeddedSceneObjects), nullptr);
  ASSERT_NE(level.UnloadSceneByBuildIndexAsync(), nullptr);
  EXPECT_EQ(level.Scene(), nullptr);
  // With no level left, unloading by name warns and leaves the empty stand-in scene alone.
  engine::Scene* standIn = engine::SceneManager::GetActiveScene();
  EXPECT_EQ(level.UnloadSceneByNameAsynch(), nullptr);
  EXPECT_TRUE(standIn->IsLoaded());
  EXPECT_EQ(capture->Count(engine::LogType::Warning), 1);
}

}  // namespace LevelTests
