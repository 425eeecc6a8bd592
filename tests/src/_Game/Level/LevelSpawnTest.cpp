// Spawning: the charge and its refill, refusals, unit sizes by level, the merge event and the tutorials.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/core/Time.h"
#include "_Game/Scripts/Characters/VisualCharacter.h"
#include "_Game/Scripts/Warriors/MergeElementTypeWarrior.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace level_test {
namespace {

using LevelSpawnTest = LevelFixture;

// --- The refill, on a level without board or chunks (set-up only logs their absence).

struct RefillCase {
  const char* name;
  bool autoSpawn;
  float cooldown;
  int startCharge;
  int maxCharge;
  int frames;
  int expected;
};

void PrintTo(const RefillCase& c, std::ostream* out) { *out << c.name; }

class SpawnChargeRefillTest : public ::testing::TestWithParam<RefillCase> {
 protected:
  void SetUp() override { ResetLevelTestState(); }
  void TearDown() override { ResetLevelTestState(); }
  engine::LogCapture logs;
  engine::Engine engine;
};

TEST_P(SpawnChargeRefillTest, RefillsOneChargePerCooldownUpToTheMaximum) {
  const RefillCase& c = GetParam();
  Level* level = engine::SceneObject::Create("Level")->AddComponent<Level>();
  level->SetSpawn(c.autoSpawn, c.cooldown, c.startCharge, c.maxCharge);
  level->Init();
  EXPECT_EQ(level->SpawnCharge(), c.startCharge);
  engine.RunFrames(c.frames);
  EXPECT_EQ(level->SpawnCharge(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnChargeRefillTest,
    ::testing::Values(RefillCase{"NotBeforeTheCooldown", false, 0.5f, 0, 3, 29, 0},
                      RefillCase{"OneJustAfterIt", false, 0.5f, 0, 3, 31, 1},
                      RefillCase{"OnePerCooldown", true, 0.5f, 0, 5, 91, 3},
                      RefillCase{"StopsAtTheMaximum", true, 0.5f, 1, 3, 300, 3},
                      RefillCase{"NothingAtTheMaximum", false, 0.5f, 4, 4, 300, 4},
                      RefillCase{"AtMostOnePerFrame", false, 0.001f, 0, 100, 10, 10},
                      RefillCase{"ZeroCooldownEveryFrame", false, 0.0f, 0, 100, 7, 7}),
    [](const ::testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

TEST(SpawnChargeClockTest, ChargeAtTheMaximumStopsTheRefillClock) {
  ResetLevelTestState();
  engine::LogCapture logs;
  engine::Engine engine;
  Level* level = engine::SceneObject::Create("Level")->AddComponent<Level>();
  // Full for 100 frames: the clock doesn't run, so one cooldown after the charge drops below the
  // maximum must pass again before the next refill.
  level->SetSpawn(false, 0.5f, 2, 2);
  level->Init();
  engine.RunFrames(100);
  level->SetSpawn(false, 0.5f, 2, 5);
  engine.RunFrames(29);
  EXPECT_EQ(level->SpawnCharge(), 2);
  engine.RunFrames(2);
  EXPECT_EQ(level->SpawnCharge(), 3);
}

// --- Spawn requests on the board.

TEST_F(LevelSpawnTest, ButtonModeSpawnsOnlyWithACharge) {
  level->SetSpawn(false, 2.0f, 0, 3);
  StartPlay();
  EXPECT_FALSE(level->IsInvoking("AddOnGrid")) << "no timer on the button";
  const size_t before = Pieces().size();
  level->Invoke("AddOnGrid", 0.0f);
  engine.Step();
  EXPECT_EQ(Pieces().size(), before) << "refused at charge 0";
  EXPECT_EQ(level->SpawnCharge(), 0);
  RunSeconds(0.5f);  // the refill passes 2 s since set-up
  ASSERT_EQ(level->SpawnCharge(), 1);
  level->Invoke("AddOnGrid", 0.0f);
  engine.Step();
  EXPECT_EQ(Pieces().size(), before + 1);
  EXPECT_EQ(level->SpawnCharge(), 0);
}

// The game's own screens beside the level: the spawn button, pressed by a finger, spawns while there is
// a charge and is ignored without one.
TEST_F(LevelSpawnTest, TheSpawnButtonPressedByAFingerSpawnsInButtonMode) {
  Qel::Boot::RegisterAllTypes();  // the screens' classes
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  const engine::SceneObject* menus = engine::Resources::Load<engine::SceneObject>("Menus/MenuManager");
  ASSERT_NE(menus, nullptr) << (logs.Entries().empty() ? "" : logs.Entries().back().message);
  engine::ObjectCloner::Instantiate(*menus);
  engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/tests/src/_Game/Level/fixtures");
  level->SetSpawn(false, 100.0f, 1, 3);
  StartPlay();
  const engine::SceneObject* button = engine::SceneObject::Find("SpawnButton");
  ASSERT_NE(button, nullptr);
  engine::Vector3 corners[4];
  static_cast<const engine::RectTransform&>(button->GetTransform()).GetWorldCorners(corners);
  const engine::Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
  const size_t before = Pieces().size();
  for (int press = 0; press < 2; ++press) {
    script->Tap(0, centre);
    engine.RunFrames(5);
  }
  EXPECT_EQ(Pieces().size(), before + 1) << "the second press finds no charge";
  EXPECT_EQ(level->SpawnCharge(), 0);
}

TEST_F(LevelSpawnTest, AutomaticSpawnsTakeTheChargeBelowZero) {
  level->SetSpawn(true, 1.0f, 0, 0);
  StartPlay();
  const size_t before = Pieces().size();
  RunSeconds(1.05f);
  EXPECT_EQ(Pieces().size(), before + 1);
  EXPECT_EQ(level->SpawnCharge(), -1);
  RunSeconds(1.0f);
  EXPECT_EQ(Pieces().size(), before + 2);
  // Below the maximum of 0 the refill runs again and brings the charge back up, one per cooldown.
  EXPECT_GE(level->SpawnCharge(), -2);
  EXPECT_LE(level->SpawnCharge(), -1);
}

TEST_F(LevelSpawnTest, AFullOrBusyBoardRefusesWithoutTakingTheCharge) {
  level->SetSpawn(false, 100.0f, 20, 20);
  StartPlay();
  // The finger holds a piece: refused.
  const engine::Vector2 onPiece = ScreenOf(Pieces().front()->GetTransform().Position());
  script->Press(0, onPiece);
  engine.Step();
  ASSERT_TRUE(board->IsMovingElement());
  level->Invoke("AddOnGrid", 0.0f);
  engine.Step();
  EXPECT_EQ(level->SpawnCharge(), 20);
  script->Release(0);
  engine.RunFrames(2);
  // Fill the board, then one more: refused.
  for (int i = 0; i < 12 && !board->IsFull(); ++i) {
    level->Invoke("AddOnGrid", 0.0f);
    engine.Step();
  }
  ASSERT_TRUE(board->IsFull());
  const int charge = level->SpawnCharge();
  EXPECT_EQ(charge, 20 - 9);
  level->Invoke("AddOnGrid", 0.0f);
  engine.Step();
  EXPECT_EQ(level->SpawnCharge(), charge);
  EXPECT_EQ(Pieces().size(), 12u);
}

TEST_F(LevelSpawnTest, AZeroCooldownSpawnsEveryFrameWithAWarning) {
  level->SetSpawn(true, 0.0f, 0, 0);
  StartPlay();
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "spawn cooldown of 0"));
  const size_t before = Pieces().size();
  engine.RunFrames(3);
  EXPECT_EQ(Pieces().size(), before + 3);
}

// --- Sizes.

TEST_F(LevelSpawnTest, SizesRunFromTheMinimumAtTheLowestLevelToTheMaximumNineLevelsAbove) {
  engine.Step();
  const std::pair<int, float> cases[] = {{-1, 1.0f}, {0, 1.0f}, {1, 1.1444f}, {2, 1.2889f}, {9, 2.3f}, {12, 2.3f}};
  for (const auto& [lvl, size] : cases) EXPECT_NEAR(level->GetSizeByLvl(lvl), size, 1e-3f) << "level " << lvl;
  // Spawned warriors are sized for their level − 1.
  for (MergeElement3D* piece : Pieces()) {
    EXPECT_EQ(piece->Level, 1);
    EXPECT_NEAR(piece->GetComponentInChildren<Character>(true)->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  }
}

TEST_F(LevelSpawnTest, TheLowestUnitLevelShiftsSpawnsSizesAndEnemies) {
  AddGameManager();
  InitWithGameManager(3);
  EXPECT_NEAR(level->GetSizeByLvl(2), 1.0f, 1e-4f);
  EXPECT_NEAR(level->GetSizeByLvl(4), 1.0f + 1.3f * 2.0f / 9.0f, 1e-4f);
  EXPECT_NEAR(level->GetSizeByLvl(11), 2.3f, 1e-4f);
  for (MergeElement3D* piece : Pieces()) EXPECT_EQ(piece->Level, 3);
  // Designer level 2 + lowest level 3 − 1 = 4, clamped to the enemy chain's three levels.
  const Chunk* chunk1 = ChunkNamed("Chunk1");
  EXPECT_EQ(chunk1->Enemies()[0]->Level(), 3);
  EXPECT_EQ(chunk1->Enemies()[1]->Level(), 3);
  EXPECT_EQ(LogLines("newLvl = 3"), 4);
}

TEST_F(LevelSpawnTest, AMergeResizesTheNewWarriorForItsLevel) {
  StartPlay();
  const std::vector<MergeElement3D*> pieces = Pieces();
  ASSERT_GE(pieces.size(), 2u);
  Drag(ScreenOf(pieces[0]->GetTransform().Position()), ScreenOf(pieces[1]->GetTransform().Position()));
  const std::vector<MergeElement3D*> after = Pieces();
  ASSERT_EQ(after.size(), pieces.size() - 1);
  const auto merged = std::find_if(after.begin(), after.end(), [](MergeElement3D* p) { return p->Level == 2; });
  ASSERT_NE(merged, after.end());
  EXPECT_NEAR((*merged)->GetComponentInChildren<Character>(true)->GetTransform().LocalScale().x, 1.2889f, 1e-3f);
  EXPECT_EQ(level->MergeCounter(), 1);
}

// A piece is filled with one warrior of the chain, wearing the look of the piece's level; a merge fills
// the new piece with a new warrior of the next level's look; a look template that is no character look
// leaves the piece without a warrior, with the error.
TEST_F(LevelSpawnTest, AWarriorChainFillsEachPieceWithAWarriorInTheLookOfItsLevel) {
  StartPlay();
  const auto lookOf = [](const MergeElement3D* piece) {
    const Character* warrior = piece->GetComponentInChildren<Character>(true);
    const Qel::VisualCharacter* look = warrior ? warrior->GetVisualCharacter() : nullptr;
    return look ? look->GetSceneObject().Name() : std::string("none");
  };
  const std::vector<MergeElement3D*> pieces = Pieces();
  ASSERT_GE(pieces.size(), 2u);
  for (const MergeElement3D* piece : pieces) {
    ASSERT_EQ(piece->Level, 1);
    EXPECT_EQ(lookOf(piece), "Look1(Clone)");
    EXPECT_EQ(piece->GetComponentsInChildren<Character>(true).size(), 1u);
  }
  const Character* before = pieces[1]->GetComponentInChildren<Character>(true);
  Drag(ScreenOf(pieces[0]->GetTransform().Position()), ScreenOf(pieces[1]->GetTransform().Position()));
  const std::vector<MergeElement3D*> after = Pieces();
  const auto merged = std::find_if(after.begin(), after.end(), [](MergeElement3D* p) { return p->Level == 2; });
  ASSERT_NE(merged, after.end());
  EXPECT_EQ(lookOf(*merged), "Look2(Clone)");
  EXPECT_NE((*merged)->GetComponentInChildren<Character>(true), before);

  Qel::MergeElementTypeWarrior* chain = level->PlayerType();
  chain->SetElementRef({engine::SceneObject::Create("NotALook")});
  logs.Clear();
  EXPECT_EQ(chain->AddElementOn(**merged), nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                            "MergeElementTypeWarrior only work with element with the component Character"));
}

// --- The merge event.

TEST(RoundedSecondsTest, HalvesGoToTheEvenNeighbour) {
  const std::pair<float, const char*> cases[] = {{41.6f, "42"}, {2.5f, "2"}, {3.5f, "4"}, {0.5f, "0"},
                                                 {1.49f, "1"}, {17.0f, "17"}, {-0.4f, "0"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Level::RoundedSeconds(seconds), text) << seconds;
}

TEST_F(LevelSpawnTest, EveryMergeSendsItsDesignEventWithTheGameManager) {
  AddGameManager();
  SetActiveLevelId("L07");
  InitWithGameManager(1);
  StartPlay();
  for (int merge = 0; merge < 2; ++merge) {
    const std::vector<MergeElement3D*> pieces = Pieces();
    MergeElement3D* a = nullptr;
    MergeElement3D* b = nullptr;
    for (MergeElement3D* p : pieces) {
      if (p->Level != 1) continue;
      (a ? b : a) = p;
      if (b) break;
    }
    ASSERT_TRUE(a && b) << "merge " << merge;
    Drag(ScreenOf(a->GetTransform().Position()), ScreenOf(b->GetTransform().Position()));
    if (merge == 0) level->Invoke("AddOnGrid", 0.0f);  // a third level-1 piece for the second merge
    engine.RunFrames(50);
  }
  std::vector<std::string> merges;
  for (const std::string& name : DesignEvents()) {
    if (name.rfind("custom_merge:", 0) == 0) merges.push_back(name);
  }
  ASSERT_EQ(merges.size(), 2u);
  // The merges land about 0.2 s and 1.6 s after play starts (virtual clock).
  EXPECT_EQ(merges[0], "custom_merge:Round_0001.L07:1.Warrior.2:0");
  EXPECT_EQ(merges[1], "custom_merge:Round_0001.L07:2.Warrior.2:2");
}

TEST_F(LevelSpawnTest, WithoutAGameManagerMergesAreCountedButNotSent) {
  StartPlay();
  const std::vector<MergeElement3D*> pieces = Pieces();
  Drag(ScreenOf(pieces[0]->GetTransform().Position()), ScreenOf(pieces[1]->GetTransform().Position()));
  EXPECT_EQ(level->MergeCounter(), 1);
  EXPECT_TRUE(DesignEvents().empty());
}

// The level asks for the game manager on its merges, spawns and wins: the registered one, as long as some
// game manager stands on an active object.
TEST_F(LevelSpawnTest, TheGameManagerAskedIsTheRegisteredOneWhileAnyStandsOnAnActiveObject) {
  EXPECT_EQ(Level::GetGameManager(), nullptr);
  Qel::GameManager* manager = AddGameManager();
  ASSERT_EQ(Qel::GameManager::InstanceIfAlive(), manager);
  EXPECT_EQ(Level::GetGameManager(), manager);

  // On an inactive object it is not found, though it stays registered.
  manager->GetSceneObject().SetActive(false);
  EXPECT_EQ(Level::GetGameManager(), nullptr);
  EXPECT_EQ(Qel::GameManager::InstanceIfAlive(), manager);
  manager->GetSceneObject().SetActive(true);
  EXPECT_EQ(Level::GetGameManager(), manager);

  // Pending destruction it still answers, until it is destroyed at the end of the frame.
  engine::Object::Destroy(&manager->GetSceneObject());
  EXPECT_EQ(Level::GetGameManager(), manager);
  engine.Step();
  EXPECT_EQ(Level::GetGameManager(), nullptr);

  // One below another object can't be kept across loads; it answers all the same, and so does one that
  // is found but not yet registered.
  engine::SceneObject* holder = engine::SceneObject::Create("Holder");
  engine::SceneObject* child = engine::SceneObject::Create("Child");
  child->SetActive(false);
  child->GetTransform().SetParent(&holder->GetTransform());
  Qel::GameManager* held = child->AddComponent<Qel::GameManager>();
  EXPECT_EQ(Level::GetGameManager(), nullptr);
  child->SetActive(true);
  Qel::GameManager::ResetStaticStateForTests();
  EXPECT_EQ(Level::GetGameManager(), held);
  EXPECT_EQ(Qel::GameManager::InstanceIfAlive(), held);
  EXPECT_NE(child->GetScene(), &engine.KeptScene());
}

// --- Tutorials.

class LevelTutorialTest : public LevelFixture {
 protected:
  HandTutoController* AddHand() {
    engine::SceneObject* object = engine::SceneObject::Create("HandTuto");
    auto* hand = object->AddComponent<HandTutoController>();
    caption = engine::SceneObject::Create("Caption")->AddComponent<engine::Text>();
    hand->SetCaption(caption);
    return hand;
  }
  engine::Text* caption = nullptr;
};

TEST_F(LevelTutorialTest, TheMergeHandRunsAtPlayStartAndStopsAtTheFirstDrag) {
  HandTutoController* hand = AddHand();
  StartPlay();
  EXPECT_TRUE(hand->IsRunning());
  EXPECT_EQ(caption->GetText(), "Drop to the same item to merge");
  const std::vector<MergeElement3D*> pieces = Pieces();
  Drag(ScreenOf(pieces[0]->GetTransform().Position()), ScreenOf(pieces[1]->GetTransform().Position()));
  // The drag stopped the merge hand; the first merge started the release hand.
  EXPECT_TRUE(hand->IsRunning());
  EXPECT_EQ(caption->GetText(), "Drop item to create unit");
  // The first release stops it.
  Release(Pieces().front());
  EXPECT_FALSE(hand->IsRunning());
}

TEST_F(LevelTutorialTest, FewerThanThreePiecesShowNoMergeHand) {
  HandTutoController* hand = AddHand();
  level->SetStartElementCount(2);
  StartPlay();
  EXPECT_FALSE(hand->IsRunning());
}

TEST_F(LevelTutorialTest, NoTutorialPastTheTutorialLevels) {
  HandTutoController* hand = AddHand();
  AddGameManager();
  engine.Step();
  // Level number 2 with tutorials up to level 1.
  Qel::GameManager::Save()->CreateDefault();  // earlier tests of the process may have saved
  Qel::GameManager::Save()->NewLevel("L01");
  Qel::GameManager::Save()->UpdateCurrentLevel(Qel::StandardSaveData::ERunStatus::WON, 1.0f);
  ASSERT_EQ(Qel::GameManager::Instance()->FakeLevelIndex(), 2);
  level->Init();
  StartPlay();
  EXPECT_FALSE(hand->IsRunning());
  const std::vector<MergeElement3D*> pieces = Pieces();
  Drag(ScreenOf(pieces[0]->GetTransform().Position()), ScreenOf(pieces[1]->GetTransform().Position()));
  EXPECT_FALSE(hand->IsRunning());
}

TEST_F(LevelTutorialTest, ARunningHandStopsAtTheWin) {
  HandTutoController* hand = AddHand();
  StartPlay();
  ASSERT_TRUE(hand->IsRunning());
  // The board empties without a drag, so the castle is reached and won with the merge hand still running.
  for (MergeElement3D* piece : Pieces()) engine::Object::Destroy(&piece->GetSceneObject());
  engine.Step();
  Character* killer = ChunkNamed("Castle")->EnemiesAsArray().front();
  for (const char* name : {"Chunk1", "Chunk2"}) {
    for (Character* enemy : ChunkNamed(name)->EnemiesAsArray()) Kill(enemy, killer);
  }
  ASSERT_TRUE(hand->IsRunning());
  Kill(killer, killer);  // the castle's only occupant falls
  ASSERT_TRUE(level->IsWon());
  EXPECT_FALSE(hand->IsRunning());
}

TEST_F(LevelTutorialTest, TheReleaseHandDoesNotStartOnceAUnitWasReleased) {
  HandTutoController* hand = AddHand();
  StartPlay();
  hand->Stop();
  Release(Pieces().front());
  ASSERT_EQ(level->Characters().size(), 1u);
  const std::vector<MergeElement3D*> pieces = Pieces();
  Drag(ScreenOf(pieces[0]->GetTransform().Position()), ScreenOf(pieces[1]->GetTransform().Position()));
  EXPECT_EQ(level->MergeCounter(), 1);
  EXPECT_FALSE(hand->IsRunning());
}

}  // namespace
}  // namespace level_test
