// The game's real levels (content/): every level of the sequences loads beside a first scene's camera and
// touch handler, sets itself up without a complaint and holds what a level needs: a board that fits its
// starting pieces and stays on screen on the play camera's rig, a first fighting chunk with enemies, a
// castle whose occupants are the ones listed in it, walkable ground under the board, past the exit line
// and under every enemy, and colliders that let hits land both ways for every pair of levels.
#include <gtest/gtest.h>

#include <set>

#include "LevelFixture.h"
#include "VelkorTools/CameraManager/CameraManager.h"
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "VelkorTools/CameraManager/Transition.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "_Game/Scripts/Characters/EnemyWarrior.h"
#include "_Game/Scripts/Chunks/ChunkEnd.h"
#include "_Game/Scripts/LevelData.h"
#include "_Game/Scripts/Warriors/MergeElementTypeWarrior.h"
#include "engine/camera/CameraBrain.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"

namespace level_test {
namespace {

using VelkorTools::LevelManager::Levels::LevelSequences::LevelSequenceByLoop;

class LevelContentTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ResetLevelTestState();
    Qel::Boot::RegisterAllTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    engine::Screen::SetSize(1080, 1920);
    AddFirstSceneParts();
  }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    ResetLevelTestState();
  }

  // What a level needs of the first scene: the rendering camera with its brain and camera manager, and
  // the touch handler.
  void AddFirstSceneParts() {
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>()->SetMainCamera(true);
    camera->AddComponent<engine::CameraBrain>();
    auto* manager = camera->AddComponent<VelkorTools::CameraManager::CameraManager>();
    manager->Reset();
    manager->SetDefaultTransition(engine::Resources::Load<VelkorTools::CameraManager::Transition>("Settings/DefaultTransition"));
    auto* touches = engine::SceneObject::Create("TouchInputHandler")->AddComponent<VelkorTools::TouchInput::TouchInputHandler>();
    touches->SetSettings(engine::Resources::Load<VelkorTools::TouchInput::TouchManagerSettings>("Settings/TouchSettings"));
    touches->SetActive(true);  // as the first scene's start-enabled flag does at wake
  }

  // The level asset at this index of the game's loop.
  static Qel::LevelData* LevelAt(int index) {
    auto* sequence = engine::Resources::Load<LevelSequenceByLoop>("Levels/SequenceLoop");
    return sequence ? dynamic_cast<Qel::LevelData*>(sequence->GetLevel(index)) : nullptr;
  }

  Level* LoadLevel(const Qel::LevelData& data) {
    std::string error;
    engine::Scene* scene = engine::SceneLoader::Get().LoadNow(data.GetSceneReference().scenePath, -1, error);
    EXPECT_NE(scene, nullptr) << error;
    return scene ? engine::FindFirstObjectOfType<Level>() : nullptr;
  }

  static bool OnScreen(const engine::Vector3& world) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return screen.z > 0 && screen.x > 0 && screen.x < 1080 && screen.y > 0 && screen.y < 1920;
  }

  static bool GroundUnder(const engine::Vector3& point) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(point, 0.6f, hit) && hit.hit && std::abs(hit.position.x - point.x) < 0.3f &&
           std::abs(hit.position.z - point.z) < 0.3f;
  }

  // The reach of a character's trigger sphere around its feet, in its local units.
  static float ColliderReach(const Character& character) {
    const auto* sphere = character.GetComponent<engine::SphereCollider>();
    return sphere && sphere->IsTrigger() ? sphere->Radius() - std::abs(sphere->Center().y) : 0.0f;
  }

  engine::LogCapture logs;
  engine::Engine engine;
};

TEST(LevelSequencesTest, BothCandidatesLoopTheFiveLevelsWithAResetIndex) {
  ResetLevelTestState();
  Qel::Boot::RegisterAllTypes();
  engine::LogCapture logs;
  engine::Engine engine;
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  for (const char* name : {"Levels/SequenceLoop", "Levels/SequenceHub"}) {
    auto* sequence = engine::Resources::Load<LevelSequenceByLoop>(name);
    ASSERT_NE(sequence, nullptr) << name;
    ASSERT_EQ(sequence->NbLevels(), 5) << name;
    for (int index = 0; index < 5; ++index) {
      const auto* data = dynamic_cast<Qel::LevelData*>(sequence->GetLevel(index));
      ASSERT_NE(data, nullptr);
      EXPECT_EQ(data->Id(), "L0" + std::to_string(index + 1));
      EXPECT_EQ(data->GetSceneReference().sceneBuildIndex, index + 1);
    }
    // After the last level the loop starts again from its reset index.
    EXPECT_EQ(sequence->GetLevel(5)->Id(), sequence->GetLevel(sequence->ResetIndex())->Id());
  }
  engine::FileSystem::SetContentFolder("");
}

TEST_P(LevelContentTest, TheLevelSetsUpAndHoldsWhatALevelNeeds) {
  const Qel::LevelData* data = LevelAt(GetParam());
  ASSERT_NE(data, nullptr);
  SCOPED_TRACE(data->Id());
  Level* level = LoadLevel(*data);
  ASSERT_NE(level, nullptr);

  // The castle's occupants are those listed in it, before set-up gathers them again.
  std::vector<engine::Ref<Chunk>> chunks;
  for (Chunk* chunk : level->ChunkContainer()->GetComponentsInChildren<Chunk>()) chunks.emplace_back(chunk);
  ASSERT_GE(chunks.size(), 3u);
  const auto* castle = dynamic_cast<Qel::ChunkEnd*>(chunks.back().Get());
  ASSERT_NE(castle, nullptr) << "the last chunk is the castle";
  ASSERT_NE(castle->CastleDestination(), nullptr);
  const std::vector<Qel::EnemyWarrior*> occupants = castle->GetComponentsInChildren<Qel::EnemyWarrior>();
  ASSERT_FALSE(occupants.empty());
  ASSERT_EQ(castle->Enemies().size(), occupants.size());
  for (size_t i = 0; i < occupants.size(); ++i) EXPECT_EQ(castle->Enemies()[i].Get(), occupants[i]);
  // The intro camera is current at wake; the finish camera has its own transition.
  EXPECT_EQ(VelkorTools::CameraManager::CameraManager::Instance()->CurrentManagedCamera(), level->IntroCam());
  ASSERT_NE(level->FinishCam(), nullptr);
  EXPECT_NE(level->FinishCam()->DefaultTransition(), nullptr);
  // The board and its pieces ride on the play camera's rig.
  GridDragController* board = level->GridDragController();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->GetTransform().IsChildOf(level->MainCam()->GetTransform()));
  EXPECT_TRUE(level->MergeElementsContainer()->IsChildOf(level->MainCam()->GetTransform()));

  engine.RunFrames(150);  // set-up, the intro and the blend to the play camera
  ASSERT_TRUE(level->IsInitialized());
  ASSERT_TRUE(board->GetSceneObject().ActiveInHierarchy()) << "play has started";
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);

  // The board: flat on the ground, its starting pieces placed, every cell and the exit line on screen.
  EXPECT_LT(engine::Quaternion::Angle(board->GetTransform().Rotation(), engine::Quaternion::Identity()), 0.1f);
  EXPECT_NEAR(board->GetTransform().Position().y, 0.0f, 1e-3f);
  EXPECT_EQ(static_cast<int>(board->MergeElements().size()), level->StartElementCount());
  EXPECT_LE(level->StartElementCount(), board->Rows() * board->Columns());
  for (int x = 0; x < board->Columns(); ++x) {
    for (int y = 0; y < board->Rows(); ++y) {
      const engine::Vector3 centre = board->GetCellPosition(engine::Vector2(x, y));
      EXPECT_TRUE(OnScreen(centre)) << "cell " << x << "," << y;
      EXPECT_TRUE(GroundUnder(centre)) << "cell " << x << "," << y;
    }
  }
  EXPECT_TRUE(OnScreen(board->LeftExitLimit()));
  EXPECT_TRUE(OnScreen(board->RightExitLimit()));
  const engine::Vector3 pastExit = (board->LeftExitLimit() + board->RightExitLimit()) * 0.5f + engine::Vector3(0, 0, 1.5f);
  EXPECT_TRUE(GroundUnder(pastExit));
  EXPECT_TRUE(GroundUnder(board->LeftExitLimit() + engine::Vector3(0.5f, 0, 1.0f)));
  EXPECT_TRUE(GroundUnder(board->RightExitLimit() + engine::Vector3(-0.5f, 0, 1.0f)));

  // Chunks along +z; the first fighting chunk has enemies, and ground lies under every one.
  ASSERT_EQ(level->Chunks().size(), chunks.size());
  for (size_t i = 1; i < level->Chunks().size(); ++i) {
    EXPECT_GT(level->Chunks()[i]->Position().z, level->Chunks()[i - 1]->Position().z);
  }
  EXPECT_GE(level->Chunks()[1]->NbEnemies(), 1);
  for (const engine::Ref<Chunk>& chunk : level->Chunks()) {
    for (const engine::Ref<Character>& enemy : chunk->Enemies()) {
      EXPECT_TRUE(GroundUnder(enemy->Position())) << enemy->Name();
      EXPECT_TRUE(enemy->NavAgent()->IsOnNavMesh()) << enemy->Name();
      EXPECT_NE(enemy->GetVisualCharacter(), nullptr) << enemy->Name();
    }
  }
}

TEST_P(LevelContentTest, HitsLandBothWaysForEveryPairOfLevels) {
  const Qel::LevelData* data = LevelAt(GetParam());
  ASSERT_NE(data, nullptr);
  SCOPED_TRACE(data->Id());
  Level* level = LoadLevel(*data);
  ASSERT_NE(level, nullptr);
  engine.Step();
  // Units carry the piece's scale (its share of the cell) times their size by level; enemies their size.
  const Character* warrior = level->PlayerType()->WarriorStavel();
  ASSERT_NE(warrior, nullptr);
  const float pieceScale = 0.75f * level->GridDragController()->CellSize();
  std::vector<const Character*> enemies;
  for (const engine::Ref<Chunk>& chunk : level->Chunks()) {
    for (const engine::Ref<Character>& enemy : chunk->Enemies()) enemies.push_back(enemy.Get());
  }
  ASSERT_FALSE(enemies.empty());
  const auto hitLands = [](const Character& attacker, float attackerScale, const Character& target, float targetScale) {
    // Read from the components: the warrior template never wakes.
    const float attackerWidth = attacker.GetComponent<engine::NavMeshAgent>()->Radius() * attackerScale;
    const float targetWidth = target.GetComponent<engine::NavMeshAgent>()->Radius() * targetScale;
    // The attacker stops with both widths and 0.5 between the centres; its hit sphere must reach into the
    // target's collider, with a margin for where the agent stops.
    const float gap = attackerWidth + targetWidth + Character::c_destinationOffset + 0.15f;
    return gap < attacker.AttackDistance() * attackerWidth + ColliderReach(target) * targetScale;
  };
  for (int unitLevel = 1; unitLevel <= Level::MaximumCharacterLevel(); ++unitLevel) {
    // A piece's display bump passes from half to 1.1 times its size.
    for (const float bump : {0.5f, 1.0f, 1.1f}) {
      const float unitScale = pieceScale * bump * level->GetSizeByLvl(unitLevel - 1);
      for (int enemyLevel = 1; enemyLevel <= level->EnemyType()->Length(); ++enemyLevel) {
        const float enemyScale = level->GetSizeByLvl(enemyLevel);
        for (const Character* enemy : enemies) {
          EXPECT_TRUE(hitLands(*warrior, unitScale, *enemy, enemyScale))
              << "unit " << unitLevel << " (" << unitScale << ") on " << enemy->Name() << " " << enemyLevel;
          EXPECT_TRUE(hitLands(*enemy, enemyScale, *warrior, unitScale))
              << enemy->Name() << " " << enemyLevel << " on unit " << unitLevel << " (" << unitScale << ")";
        }
      }
    }
  }
}

TEST_P(LevelContentTest, ReleasedUnitsFightTheFirstChunkAndHitsLand) {
  const Qel::LevelData* data = LevelAt(GetParam());
  ASSERT_NE(data, nullptr);
  SCOPED_TRACE(data->Id());
  Level* level = LoadLevel(*data);
  ASSERT_NE(level, nullptr);
  engine.RunFrames(150);
  GridDragController* board = level->GridDragController();
  ASSERT_TRUE(board->GetSceneObject().ActiveInHierarchy());
  const engine::Camera* camera = engine::Camera::Main();
  auto* script = &engine.GetService<engine::InputSystem>().UseScriptedSource();
  const auto screen = [camera](const engine::Vector3& world) {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return engine::Vector2(s.x, s.y);
  };
  // Two units go over the exit line.
  const engine::Vector3 drop = (board->LeftExitLimit() + board->RightExitLimit()) * 0.5f + engine::Vector3(0, 0, 1.5f);
  for (int i = 0; i < 2; ++i) {
    MergeElement* piece = nullptr;
    for (const engine::Ref<MergeElement>& each : board->MergeElements()) {
      if (each && !each->IsPendingDestroy()) piece = each.Get();
    }
    ASSERT_NE(piece, nullptr);
    script->Press(0, screen(piece->GetTransform().Position()));
    script->Move(0, screen(drop), 12);
    script->Hold(2);
    script->Release(0);
    while (!script->IsIdle()) engine.Step();
    engine.RunFrames(10);
  }
  ASSERT_EQ(level->Characters().size(), 2u);
  std::vector<engine::Ref<Character>> units = level->Characters();
  // Hits land both ways: some enemy of chunk 1 loses life, and some unit does (or dies).
  Chunk* chunk1 = level->Chunks()[1].Get();
  std::vector<engine::Ref<Character>> enemies = chunk1->Enemies();
  bool enemyHurt = false;
  bool unitHurt = false;
  for (int frame = 0; frame < 60 * 20 && !(enemyHurt && unitHurt); ++frame) {
    engine.Step();
    for (const engine::Ref<Character>& enemy : enemies) {
      enemyHurt = enemyHurt || !enemy || enemy->IsDead() || enemy->GetLife()->CurrentLife() < enemy->GetLife()->MaxLife();
    }
    for (const engine::Ref<Character>& unit : units) {
      unitHurt = unitHurt || !unit || unit->IsDead() || unit->GetLife()->CurrentLife() < unit->GetLife()->MaxLife();
    }
  }
  EXPECT_TRUE(enemyHurt) << "the units' hits land";
  EXPECT_TRUE(unitHurt) << "the enemies' hits land";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelContentTest, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return "L0" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace level_test
