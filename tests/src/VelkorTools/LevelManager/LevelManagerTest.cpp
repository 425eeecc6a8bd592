// The level manager: requests, copies, automatic unloading and the active level.
#include <gtest/gtest.h>

#include "LevelFixtures.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace LevelTests {

using VelkorTools::LevelManager::LevelManager;
using namespace VelkorTools::LevelManager::Levels;
using namespace VelkorTools::LevelManager::Levels::LevelSequences;

class LevelManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelManager::ResetStaticStateForTests();
    engine::TypeRegistry::Global().Register<FakeLevel>();
    manager = engine::SceneObject::Create("Managers")->AddComponent<LevelManager>();
    sequence = engine::DataAsset::Create<LevelSequenceByLoop>();
    sequence->m_levelsData = {MakeLevel("L1"), MakeLevel("L2")};
    manager->SetLevelSequence(sequence);
  }
  FakeLevel* Copy(int i) { return static_cast<FakeLevel*>(manager->GetLoadedLevelDataAt(i)); }

  engine::Engine engine;
  LevelManager* manager = nullptr;
  LevelSequenceByLoop* sequence = nullptr;
  std::vector<std::string> trace;
};

TEST_F(LevelManagerTest, FirstRequestLoadsACopyWithoutUnloading) {
  manager->LoadLevel(1, [this] { trace.push_back("start"); }, nullptr, nullptr, true);
  ASSERT_EQ(manager->GetAllLoadedLevelData().size(), 1u);
  FakeLevel* copy = Copy(0);
  EXPECT_NE(copy, sequence->m_levelsData[1].Get());  // a run-time copy, not the asset
  EXPECT_EQ(copy->Id(), "L2");
  EXPECT_EQ(copy->loads, 1);
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
}

TEST_F(LevelManagerTest, AutoUnloadStartsTheNewLevelOnlyAfterTheOldOneIsGone) {
  manager->LoadLevel(0, nullptr, nullptr, nullptr, true);
  manager->SetActiveLevelData(Copy(0));  // what the level kind does when its level is up
  manager->LoadLevel(1, [this] { trace.push_back("start"); }, nullptr, nullptr, true);
  EXPECT_EQ(Copy(0)->unloads, 1);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 1u);
  Copy(0)->pendingUnload();
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 2u);
}

TEST_F(LevelManagerTest, WithoutAutoUnloadBothCopiesStay) {
  manager->LoadLevel(0, nullptr, nullptr, nullptr, false);
  manager->SetActiveLevelData(Copy(0));
  manager->LoadLevel(0, nullptr, nullptr, nullptr, false);
  EXPECT_EQ(Copy(0)->unloads, 0);
  EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 2u);
  // Unload by index takes the older copy of that id.
  manager->Unload(0, nullptr);
  EXPECT_EQ(Copy(0)->unloads, 1);
  EXPECT_EQ(Copy(1)->unloads, 0);
}

TEST_F(LevelManagerTest, RequestsAreCountedEvenWhenNothingLoads) {
  manager->LoadLevel(0, nullptr, nullptr, nullptr, false);
  manager->LoadLevel(-5, nullptr, nullptr, nullptr, false);  // the sequence has nothing there
  manager->LoadLevel(1, nullptr, nullptr, nullptr, false);
  EXPECT_EQ(manager->LoadedLevelDataCount(), 3);
  EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 2u);
  // The count of requests is not the count of copies: asking for the third copy is an error, no crash.
  engine::LogCapture capture;
  EXPECT_EQ(manager->GetLoadedLevelDataAt(2), nullptr);
  EXPECT_EQ(manager->GetLoadedLevelDataAt(-1), nullptr);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 2);
}

TEST_F(LevelManagerTest, WithoutASequenceOnlyTheStartCallbackRuns) {
  manager->SetLevelSequence(nullptr);
  int starts = 0;
  manager->LoadLevel(0, [&starts] { ++starts; }, nullptr, [] { FAIL(); }, true);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(manager->GetAllLoadedLevelData().empty());
}

TEST_F(LevelManagerTest, UnloadWithNothingToUnloadWarnsAndStillCallsBack) {
  engine::LogCapture capture;
  bool called = false;
  manager->Unload(0, [&called] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "no loaded level to unload"));
}

TEST_F(LevelManagerTest, ActiveLevelOfAnotherTypeIsNone) {
  class OtherLevel : public Level {};
  EXPECT_EQ(manager->ActiveLevel(), nullptr);
  manager->LoadLevel(0, nullptr, nullptr, nullptr, false);
  manager->SetActiveLevelData(Copy(0));
  Level* root = engine::SceneObject::Create("root")->AddComponent<Level>();
  Copy(0)->SetLevel(root);
  EXPECT_EQ(manager->ActiveLevel(), root);
  EXPECT_EQ(manager->GetActiveLevel<OtherLevel>(), nullptr);
  EXPECT_EQ(manager->GetActiveLevelData<FakeLevel>(), Copy(0));
  engine::Object::DestroyImmediate(&root->GetSceneObject());
  EXPECT_EQ(manager->ActiveLevel(), nullptr);  // a destroyed root counts as none
}

TEST_F(LevelManagerTest, ALevelThatCannotLoadIsSkippedOnceAndAllBrokenGivesUp) {
  engine::LogCapture capture;
  int finishes = 0;
  manager->LoadLevel(0, nullptr, nullptr, [&finishes] { ++finishes; }, true);
  manager->OnLevelLoadFailed(Copy(0), "its scene did not load");
  // One error naming the level, then the next index with the same callbacks.
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "the level L1 did not load: its scene did not load; loading level index 1"));
  ASSERT_EQ(manager->GetAllLoadedLevelData().size(), 2u);
  EXPECT_EQ(Copy(1)->Id(), "L2");
  EXPECT_EQ(manager->ActiveLevelIndex(), -1);  // nothing came up yet
  Copy(1)->pendingLoad();
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(manager->ActiveLevelIndex(), 1);  // the level that came up, not the one asked for
  EXPECT_FALSE(manager->HasGivenUp());
  // A stale report (not the latest copy) changes nothing but the log.
  manager->OnLevelLoadFailed(Copy(0), "late");
  EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 2u);

  // When every level is broken the manager stops after a bounded number of tries, with a clear error.
  manager->LoadLevel(0, nullptr, nullptr, [] { FAIL(); }, false);
  for (int tries = 0; tries < 20 && !manager->HasGivenUp(); ++tries) {
    const auto& copies = manager->GetAllLoadedLevelData();
    manager->OnLevelLoadFailed(copies.back().Get(), "broken");
  }
  EXPECT_TRUE(manager->HasGivenUp());
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "levels in a row could not be loaded, giving up"));
}

}  // namespace LevelTests
