// The game's content: the first scene holds the level manager with its A/B chooser, and each level of
// each candidate sequence comes up through the level manager.
#include <gtest/gtest.h>

#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequence.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"
#include "VelkorTools/LevelManager/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/FileSystem.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneOperation.h"

namespace {

using VelkorTools::LevelManager::ABTestSequences;
using VelkorTools::LevelManager::LevelManager;

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelManager::ResetStaticStateForTests();
    ABTestSequences::ResetStaticStateForTests();
    VelkorTools::LevelManager::Levels::Scenes::SceneLevelData::Runnel::ResetStaticStateForTests();
    VelkorTools::LevelManager::RegisterTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  }
  engine::Engine engine;
};

TEST_F(ContentTest, FirstSceneHoldsTheLevelManagerAndEveryCandidateLevelLoads) {
  engine::LogCapture capture;
  const auto first = engine::SceneLoader::Get().LoadAsync(0);
  engine.RunFrames(2);
  ASSERT_TRUE(first->IsDone());
  ASSERT_FALSE(first->HasError()) << first->Error();
  LevelManager* manager = LevelManager::Instance();
  ASSERT_NE(manager, nullptr);
  ABTestSequences* chooser = ABTestSequences::Instance();
  ASSERT_NE(chooser, nullptr);
  ASSERT_GE(chooser->Candidates().size(), 2u);
  EXPECT_EQ(manager->GetLevelSequence(), chooser->Candidates()[0].Get());

  for (const auto& candidate : chooser->Candidates()) {
    manager->SetLevelSequence(candidate.Get());
    for (int index = 0; index < 3; ++index) {
      bool up = false;
      manager->LoadLevel(index, nullptr, nullptr, [&up] { up = true; }, true);
      engine.RunFrames(12);
      ASSERT_TRUE(up) << "index " << index;
      ASSERT_NE(manager->ActiveLevel(), nullptr);
      EXPECT_EQ(manager->ActiveLevelData()->Id(), candidate->GetLevel(index)->Id());
    }
  }
  EXPECT_EQ(capture.Count(engine::LogType::Error), 0);
  int built = 0;
  for (engine::Scene* scene : engine.LoadedScenes()) built += scene->BuildIndex() >= 0 ? 1 : 0;
  EXPECT_EQ(built, 2);  // the first scene and the current level
}

}  // namespace
