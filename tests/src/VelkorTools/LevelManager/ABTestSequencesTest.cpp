// The A/B chooser: the stored index picks the sequence at wake; remote updates apply from the next request.
#include <gtest/gtest.h>

#include "LevelFixtures.h"
#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Preferences.h"

namespace LevelTests {

using VelkorTools::LevelManager::ABTestSequences;
using VelkorTools::LevelManager::LevelManager;
using VelkorTools::LevelManager::Levels::LevelSequences::LevelSequenceByLoop;

// The tests store an index in the preferences or write the static one, wake a chooser that sits
// beside a level manager, and check which of three candidate sequences the manager ends up with.
// The chosen index lives in static state and in the preferences, both of which outlast a single
// test, so SetUp clears them before anything is created. Anything the chooser should find at wake,
// such as a stored index, has to be in place before Wake is called.
class ABTestSequencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelManager::ResetStaticStateForTests();
    ABTestSequences::ResetStaticStateForTests();
    engine::Preferences::DeleteAll();
    for (int i = 0; i < 3; ++i) candidates.push_back(engine::DataAsset::Create<LevelSequenceByLoop>());
  }
  // The first scene's managers object: the level manager with the chooser beside it.
  ABTestSequences* Wake() {
    engine::SceneObject* object = engine::SceneObject::Create("Managers");
    // The object stays inactive while it is put together, so the components do not wake until it
    // is activated below. Otherwise the chooser would wake with an empty candidate list.
    object->SetActive(false);
    manager = object->AddComponent<LevelManager>();
    ABTestSequences* chooser = object->AddComponent<ABTestSequences>();
    for (auto* c : candidates) chooser->m_levelSequences.emplace_back(c);
    object->SetActive(true);
    return chooser;
  }
  engine::Engine engine;
  std::vector<LevelSequenceByLoop*> candidates;
  LevelManager* manager = nullptr;
};

TEST_F(ABTestSequencesTest, NothingStoredInstallsTheFirstCandidate) {
  ABTestSequences* chooser = Wake();
  EXPECT_EQ(manager->GetLevelSequence(), candidates[0]);
  EXPECT_EQ(chooser->CurrentLevelSequenceIndex(), 0);
}

TEST_F(ABTestSequencesTest, AStoredIndexPicksItsCandidate) {
  engine::Preferences::SetInt("PPref_SequenceID", 2);
  ABTestSequences* chooser = Wake();
  EXPECT_EQ(manager->GetLevelSequence(), candidates[2]);
  EXPECT_EQ(chooser->CurrentLevelSequenceIndex(), 2);
}

TEST_F(ABTestSequencesTest, ARemoteUpdateIsStoredAndInstalled) {
  Wake();
  ABTestSequences::m_currentLevelSequenceIndex = 1;  // what the binder writes
  ABTestSequences::OnRemoteConfigsUpdated();
  EXPECT_EQ(manager->GetLevelSequence(), candidates[1]);
  // The fallback of -9 matches no candidate, so a missing key cannot pass for a stored index.
  EXPECT_EQ(engine::Preferences::GetInt("PPref_SequenceID", -9), 1);
}

TEST_F(ABTestSequencesTest, AnOutOfRangeRemoteIndexIsNeitherStoredNorInstalled) {
  engine::LogCapture capture;
  Wake();
  // Three candidates make 0 to 2 the valid range. The update is turned down as a whole: the
  // installed sequence stays, no key is written and the static index goes back to 0.
  ABTestSequences::m_currentLevelSequenceIndex = 7;
  ABTestSequences::OnRemoteConfigsUpdated();
  EXPECT_EQ(manager->GetLevelSequence(), candidates[0]);
  EXPECT_FALSE(engine::Preferences::HasKey("PPref_SequenceID"));
  EXPECT_EQ(ABTestSequences::m_currentLevelSequenceIndex, 0);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "remote sequence index 7"));
}

TEST_F(ABTestSequencesTest, AnOutOfRangeStoredIndexIsIgnoredWithAWarning) {
  // The capture has to exist before Wake, because the warning is logged while the chooser wakes.
  engine::LogCapture capture;
  engine::Preferences::SetInt("PPref_SequenceID", 5);
  Wake();
  EXPECT_EQ(manager->GetLevelSequence(), candidates[0]);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "stored sequence index 5"));
}

TEST_F(ABTestSequencesTest, ResetForgetsTheStoredIndex) {
  engine::Preferences::SetInt("PPref_SequenceID", 2);
  ABTestSequences* chooser = Wake();
  // Reset removes the key and also takes the index in memory from 2 back to 0, without a new wake.
  chooser->ResetSequenceIDSaved();
  EXPECT_FALSE(engine::Preferences::HasKey("PPref_SequenceID"));
  EXPECT_EQ(chooser->CurrentLevelSequenceIndex(), 0);
}

TEST_F(ABTestSequencesTest, AChooserOffTheManagersObjectIsNotTheInstance) {
  ABTestSequences* chooser = Wake();
  // This second chooser is created later and has no level manager beside it, so it must not take
  // the place of the first as the instance.
  engine::SceneObject::Create("elsewhere")->AddComponent<ABTestSequences>();
  EXPECT_EQ(ABTestSequences::Instance(), chooser);
}

}  // namespace LevelTests
