// Template levels through the level manager: the content instantiated under the manager within the load,
// the unload that deactivates and destroys it, a level without a template; and the two sample levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/Example/LevelExample.h"
#include "VelkorTools/LevelManager/Example/StavelLevelExample.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"
#include "VelkorTools/LevelManager/Levels/Stavels/StavelLevelData.h"
#include "VelkorTools/LevelManager/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Resources.h"

namespace LevelTests {

using VelkorTools::Core::DesignPatterns::EventBus;
using VelkorTools::LevelManager::LevelManager;
using VelkorTools::LevelManager::Example::LevelExample;
using VelkorTools::LevelManager::Example::StavelLevelExample;
using VelkorTools::LevelManager::Levels::LevelData;
using VelkorTools::LevelManager::Levels::LevelSequences::LevelSequenceByLoop;
using VelkorTools::LevelManager::Levels::Scenes::SceneLevelData;
using VelkorTools::LevelManager::Levels::Stavels::StavelLevel;
using VelkorTools::LevelManager::Levels::Stavels::StavelLevelData;

// Runs LevelManager against real JSON content instead of mocks. SetUp writes a small content
// folder, points the engine's file system at it and gives the manager a sequence of three assets,
// so a test picks its level by index: 0 has a template, 1 has none, 2 refers to a scene. The tests
// call LoadLevel, then look at the manager's active level data, the objects under it and the
// captured log, with m_trace collecting what the load callbacks report. Frames advance only
// through Step or RunFrames, which separates work done within a call from work left to the frame.
class StavelLevelTest : public ::testing::Test {
 protected:
  // The fixture's engine member already exists when this runs. The types are registered before any
  // asset is loaded, because the JSON refers to them by name.
  void SetUp() override {
    // These statics outlive a fixture, so they are cleared first; otherwise levels or listeners
    // from an earlier test could still be there.
    LevelManager::ResetStaticStateForTests();
    SceneLevelData::Runnel::ResetStaticStateForTests();
    EventBus::ResetForTests();
    VelkorTools::LevelManager::RegisterTypes();
    m_folder = std::filesystem::path(engine::FileSystem::DataFolder()) / "stavel-content";
    // A run that stopped before TearDown may have left files here. Write creates the folder again.
    std::filesystem::remove_all(m_folder);
    // The order of this list gives the build indexes: Main is 0 and SceneExample is 1, the index
    // that the SceneLevel asset below refers to.
    Write("build", R"({"scenes":["Main","SceneExample"]})");
    Write("Main", R"({"kind":"scene","objects":[{"name":"Managers"}]})");
    Write("SceneExample", R"({"kind":"scene","objects":[
        {"name":"Root","components":[{"type":"VelkorTools.LevelManager.Example.LevelExample"}]}]})");
    // Board names the id 1 as its parent, so the template is one root with one child. The first
    // test counts that child on the instantiated copy.
    Write("Stavel", R"({"kind":"template","objects":[
        {"id":1,"name":"Stavel","components":[{"type":"VelkorTools.LevelManager.Example.StavelLevelExample"}]},
        {"name":"Board","parent":1}]})");
    Write("StavelLevel", R"({"kind":"asset","type":"VelkorTools.LevelManager.Levels.Stavels.StavelLevelData",
        "fields":{"m_id":"T1","m_levelRef":{"resource":"Stavel"}}})");
    // The same type as StavelLevel but without m_levelRef, which makes it the level that has no
    // template to instantiate.
    Write("EmptyStavelLevel", R"({"kind":"asset","type":"VelkorTools.LevelManager.Levels.Stavels.StavelLevelData",
        "fields":{"m_id":"T0"}})");
    Write("SceneLevel", R"({"kind":"asset","type":"VelkorTools.LevelManager.Levels.Scenes.SceneLevelData",
        "fields":{"m_id":"S1","m_sceneReference":{"sceneBuildIndex":1}}})");
    engine::FileSystem::SetContentFolder(m_folder.string());
    m_manager = engine::SceneObject::Create("Managers")->AddComponent<LevelManager>();
    m_sequence = engine::DataAsset::Create<LevelSequenceByLoop>();
    // The tests pass positions in this list to LoadLevel, so a new asset belongs at the end unless
    // their indexes change too.
    m_sequence->m_levelsData = {Asset("StavelLevel"), Asset("EmptyStavelLevel"), Asset("SceneLevel")};
    m_manager->SetLevelSequence(m_sequence);
  }
  // The engine is still alive here, as the fixture's members are destroyed after TearDown. The
  // file system leaves the folder before its files are deleted.
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    EventBus::ResetForTests();
    std::filesystem::remove_all(m_folder);
  }
  // The temporary stream closes at the end of its statement, so the file is complete when Write
  // returns. Assets are later loaded by this same name, without the extension.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(m_folder);
    std::ofstream(m_folder / (name + ".json")) << text;
  }
  static LevelData* Asset(const std::string& name) { return engine::Resources::Load<LevelData>(name); }

  std::filesystem::path m_folder;
  // Declared before m_log, so it is constructed before the log capture and destroyed after it.
  engine::Engine m_engine;
  engine::LogCapture m_log;
  LevelManager* m_manager = nullptr;
  LevelSequenceByLoop* m_sequence = nullptr;
  std::vector<std::string> m_trace;
};

TEST_F(StavelLevelTest, LoadInstantiatesTheTemplateUnderTheManagerAndFinishesWithinTheCall) {
  LevelData* activeAtFinish = nullptr;
  // A start value that the load can't produce: the later check for 0 passes only if the finish
  // callback really ran and stored the size.
  size_t copiesAtFinish = 99;
  m_manager->LoadLevel(0, [this] { m_trace.push_back("start"); }, [this](float) { m_trace.push_back("progress"); },
                       [&] {
                         m_trace.push_back("finish");
                         activeAtFinish = m_manager->ActiveLevelData();
                         copiesAtFinish = m_manager->GetAllLoadedLevelData().size();
                       },
                       true);
  // No frame has been run yet, so finishing here proves that the load is synchronous. The progress
  // callback is passed but not called. The extra parentheses keep the macro from splitting the
  // list at its comma.
  EXPECT_EQ(m_trace, (std::vector<std::string>{"start", "finish"}));
  ASSERT_EQ(m_manager->GetAllLoadedLevelData().size(), 1u);
  LevelData* copy = m_manager->GetLoadedLevelDataAt(0);
  // The manager works on a copy of the level data, so runtime state doesn't end up in the shared
  // asset.
  EXPECT_NE(copy, m_sequence->m_levelsData[0].Get());
  EXPECT_EQ(activeAtFinish, copy);
  EXPECT_EQ(copiesAtFinish, 0u);  // the manager lists the copy once Load has returned

  StavelLevelExample* level = m_manager->GetActiveLevel<StavelLevelExample>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetSceneObject().Name(), "Stavel(Clone)");
  EXPECT_EQ(level->GetTransform().Parent(), &m_manager->GetTransform());
  EXPECT_EQ(level->GetTransform().ChildCount(), 1);
  EXPECT_TRUE(level->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(level->GetLevelData(), copy);
  EXPECT_TRUE(level->RootHaldens().empty());
  EXPECT_NE(level, static_cast<StavelLevelData*>(copy)->LevelRef());  // the template itself is untouched
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);

  // The content goes away with the manager's object.
  const engine::Ref<StavelLevelExample> content(level);
  // Destroy takes effect during the next Step. The Ref then tests false, while the raw pointer
  // `level` must not be used any more.
  engine::Object::Destroy(&m_manager->GetSceneObject());
  m_engine.Step();
  EXPECT_FALSE(content);
}

// The first pass unloads a living root. The second destroys the root beforehand, so that Unload
// finds no level, and still expects the callback and no logged error.
TEST_F(StavelLevelTest, UnloadDeactivatesAndDestroysTheRootAndCallsBackAtOnce) {
  for (const bool destroyedBefore : {false, true}) {
    SCOPED_TRACE(destroyedBefore ? "root already destroyed" : "root alive");
    m_manager->LoadLevel(0, nullptr, nullptr, nullptr, false);
    LevelData* copy = m_manager->ActiveLevelData();
    ASSERT_NE(copy, nullptr);
    // A Ref rather than a pointer, because it is tested after the object is gone.
    const engine::Ref<engine::SceneObject> root(&copy->GetLevel()->GetSceneObject());
    if (destroyedBefore) {
      engine::Object::Destroy(root.Get());
      m_engine.Step();
      ASSERT_EQ(copy->GetLevel(), nullptr);
    }
    bool called = false;
    copy->Unload([&called] { called = true; });
    // Checked before the next Step: the callback doesn't wait for the root to be destroyed.
    EXPECT_TRUE(called);
    if (!destroyedBefore) {
      ASSERT_TRUE(root);
      EXPECT_FALSE(root->ActiveSelf());  // off at once, gone at the end of the frame
    }
    m_engine.Step();
    EXPECT_FALSE(root);
    EXPECT_EQ(copy->GetLevel(), nullptr);
  }
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

// The checks follow the call directly, since a template load does its work within it. The failed
// load leaves no active level data and no half-built child under the manager.
TEST_F(StavelLevelTest, ALevelWithoutATemplateLogsAnErrorAndNeverFinishes) {
  m_manager->LoadLevel(1, nullptr, nullptr, [this] { m_trace.push_back("finish"); }, true);
  EXPECT_TRUE(m_trace.empty());
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
  EXPECT_EQ(m_manager->ActiveLevelData(), nullptr);
  EXPECT_EQ(m_manager->GetTransform().ChildCount(), 0);
}

// Both sample levels have a nested OnFinish type. The bus keeps them apart by type, so each
// listener must hear just its own.
TEST_F(StavelLevelTest, TheSampleLevelsLoadAndPublishTheirOwnFinishEvents) {
  std::vector<std::string> finished;
  EventBus::Get<LevelExample::OnFinish>().AddListener([&finished] { finished.push_back("scene level"); });
  EventBus::Get<StavelLevelExample::OnFinish>().AddListener([&finished] { finished.push_back("template level"); });

  m_manager->LoadLevel(2, nullptr, nullptr, [this] { m_trace.push_back("scene up"); }, true);
  // Unlike a template, a scene gets some frames to load; six is the allowance within which the
  // finish callback must have come.
  m_engine.RunFrames(6);
  ASSERT_EQ(m_trace, std::vector<std::string>{"scene up"});
  ASSERT_NE(m_manager->GetActiveLevel<LevelExample>(), nullptr);
  // The test raises the event itself. If the two types shared one event, both listeners would run
  // here and `finished` would hold too many lines.
  EventBus::Get<LevelExample::OnFinish>().Invoke();

  // Loaded while the scene level is still the active one, so this also covers the change from a
  // scene to a template.
  m_manager->LoadLevel(0, nullptr, nullptr, [this] { m_trace.push_back("template up"); }, true);
  m_engine.RunFrames(6);
  ASSERT_EQ(m_trace, (std::vector<std::string>{"scene up", "template up"}));
  ASSERT_NE(m_manager->GetActiveLevel<StavelLevelExample>(), nullptr);
  EventBus::Get<StavelLevelExample::OnFinish>().Invoke();

  EXPECT_EQ(finished, (std::vector<std::string>{"scene level", "template level"}));
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

}  // namespace LevelTests
