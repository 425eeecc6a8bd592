// Set-up of a level scene: board, chunks and enemies, cameras, charge, and the start of play.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "_Game/Scripts/Characters/EnemyWarrior.h"
#include "_Game/Scripts/Characters/Life.h"
#include "_Game/Scripts/Characters/Warrior.h"
#include "_Game/Scripts/Warriors/MergeElementTypeWarrior.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"

namespace level_test {
namespace {

using LevelSetUpTest = LevelFixture;

TEST_F(LevelSetUpTest, ALevelAloneSetsItselfUpAndStartsPlayAfterTheBlend) {
  engine.Step();
  ASSERT_TRUE(level->IsInitialized());
  // Board: three starting pieces, hidden with their container.
  EXPECT_EQ(Pieces().size(), 3u);
  EXPECT_FALSE(board->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(level->MergeElementsContainer()->GetSceneObject().ActiveSelf());
  // Chunks in sibling order, chunk 1 current.
  ASSERT_EQ(level->Chunks().size(), 4u);
  EXPECT_EQ(level->Chunks()[0]->Name(), "Chunk0");
  EXPECT_EQ(level->Chunks()[3]->Name(), "Castle");
  EXPECT_EQ(level->CurrentChunkId(), 1);
  EXPECT_EQ(level->CurrentChunk()->Name(), "Chunk1");
  // Cameras: intro and finish on the castle, play camera on the current chunk.
  engine::Transform* castle = &level->Chunks()[3]->GetTransform();
  EXPECT_EQ(level->IntroCam()->TolvaneVirtualCameraBase()->FollowTarget(), castle);
  EXPECT_EQ(level->IntroCam()->TolvaneVirtualCameraBase()->LookAtTarget(), castle);
  EXPECT_EQ(level->FinishCam()->TolvaneVirtualCameraBase()->LookAtTarget(), castle);
  EXPECT_EQ(level->MainCam()->TolvaneVirtualCameraBase()->FollowTarget(), &level->CurrentChunk()->GetTransform());
  EXPECT_FALSE(level->CameraIsFollowingCharacter());

  // Play waits for the intro delay and the blend.
  RunSeconds(1.0f);
  EXPECT_FALSE(board->GetSceneObject().ActiveSelf());
  RunSeconds(0.6f);
  EXPECT_TRUE(board->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(level->MergeElementsContainer()->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(level->StartTime(), 1.5f, 0.05f);
  EXPECT_TRUE(level->IsInvoking("AddOnGrid"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);
}

TEST_F(LevelSetUpTest, EnemiesTakeTheLowestUnitLevelAndTheSizeOfTheirLevel) {
  engine.Step();
  Chunk* chunk1 = ChunkNamed("Chunk1");
  ASSERT_EQ(chunk1->NbEnemies(), 2);
  // Without a game manager the lowest unit level is 0: designer levels stay.
  EXPECT_EQ(chunk1->Enemies()[0]->Level(), 1);
  EXPECT_EQ(chunk1->Enemies()[1]->Level(), 2);
  EXPECT_NEAR(chunk1->Enemies()[0]->GetTransform().LocalScale().x, 1.1444f, 1e-3f);
  EXPECT_NEAR(chunk1->Enemies()[1]->GetTransform().LocalScale().x, 1.2889f, 1e-3f);
  EXPECT_EQ(LogLines("newLvl = 1"), 3);  // two level-1 enemies and the castle's occupant
  EXPECT_EQ(LogLines("newLvl = 2"), 1);
  EXPECT_EQ(chunk1->Enemies()[0]->GetLife()->MaxLife(), 4);
  EXPECT_EQ(chunk1->Enemies()[1]->GetLife()->MaxLife(), 8);
}

TEST_F(LevelSetUpTest, AFriendlyCharacterInAChunkIsReportedAndLeftOutSoTheChunkCanComplete) {
  engine::SceneObject* stray = engine::SceneObject::Create("Stray_1");
  stray->AddComponent<Qel::Life>();
  stray->AddComponent<Qel::Warrior>();
  stray->GetTransform().SetParent(&engine::SceneObject::Find("Chunk1")->GetTransform());
  engine.Step();
  EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                            "Stray_1 have invalide character type \n Chunk consider only character from the type "
                            "Qel.EnemyWarrior as valide enemy"));
  Chunk* chunk1 = ChunkNamed("Chunk1");
  ASSERT_EQ(chunk1->NbEnemies(), 2);
  // Left out of the list, but levelled and shown with its level's look, standing where it was put.
  Character* strayCharacter = stray->GetComponent<Character>();
  EXPECT_TRUE(strayCharacter->IsInit());
  EXPECT_NE(strayCharacter->GetVisualCharacter(), nullptr);
  const engine::Vector3 strayAt = stray->GetTransform().Position();
  engine.RunFrames(60);
  EXPECT_EQ(stray->GetTransform().Position(), strayAt);
  EXPECT_EQ(strayCharacter->CurrentTarget(), nullptr);
  Character* killer = ChunkNamed("Castle")->EnemiesAsArray().front();
  for (Character* enemy : chunk1->EnemiesAsArray()) Kill(enemy, killer);
  EXPECT_EQ(level->CurrentChunkId(), 2) << "the chunk completed without the stray";
}

TEST_F(LevelSetUpTest, ALevelAloneWhoseChainHasNoWarriorSaysSoOnceAndSetsNothingUp) {
  level->PlayerType()->SetWarriorStavel(nullptr);
  engine.Step();
  RunSeconds(3.0f);
  // Empty pieces could never win: the level names what it lacks instead of spawning them.
  EXPECT_FALSE(level->IsInitialized());
  EXPECT_TRUE(Pieces().empty());
  EXPECT_FALSE(level->IsInvoking("AddOnGrid"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "can't be played: the warrior template"));
}

}  // namespace
}  // namespace level_test
