// Behind the board: units released over the exit line, the chunk walk up to the castle, the camera that
// follows the army, the win with its event and timeline, and the units' design events.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelFixture.h"
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "_Game/Scripts/Characters/EnemyWarrior.h"
#include "_Game/Scripts/Characters/Life.h"
#include "_Game/Scripts/Chunks/ChunkEnd.h"
#include "_Game/Scripts/Menus/FillBoxMenu.h"
#include "_Game/Scripts/Menus/InGameMenu.h"
#include "_Game/Scripts/Menus/WinMenu.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/ui/Button.h"

namespace level_test {
namespace {

using Finish = Level::OnFinish;
using VelkorTools::Core::DesignPatterns::EventBus;

// Plays the part of a level that follows the merge board: released pieces become units, chunks
// fall in order, and the castle or the variant decides the win. The tests load and start the level
// through LevelFixture, then mostly skip the fighting by killing whole chunks directly, so the
// outcome does not depend on how a battle goes. Wins are gathered from the event bus, and the win
// timeline is checked by running the clock to just before and just after each moment. Tests that
// need screens, an A/B variant or a game manager add them before play starts, since the level
// meets them from then on.
class LevelBattleTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // Each announcement is kept, not just the latest, so a test can also show that no second win
    // follows.
    EventBus::Get<Finish>().AddListener([this](Level::OnFinishArgs args) { finishes.push_back(args); });
  }

  // The game's screens, built as the first scene holds them: in-game, win (with its Next button) and
  // fill-box menus under the menu manager, without transitions (they show and hide at once).
  void AddMenus() {
    engine::SceneObject* root = engine::SceneObject::Create("MenuManager");
    // Has to be set before the AddMenu calls, which register each menu with this manager.
    menuManager = root->AddComponent<VelkorTools::Menus::MenuManager>();
    inGameMenu = AddMenu<Qel::Menus::InGameMenu>(root, "InGameMenu");
    winMenu = AddMenu<Qel::Menus::WinMenu>(root, "WinMenu");
    fillBoxMenu = AddMenu<Qel::Menus::FillBoxMenu>(root, "FillBoxMenu");
    nextButton = engine::SceneObject::Create("Next")->AddComponent<engine::Button>();
    winMenu->SetNextButton(nextButton);
    VelkorTools::Menus::MenuList& list = menuManager->MenuList();
    // Registering with the manager is not enough here: the list has a field of its own for each
    // screen, and these are filled by hand.
    list.inGameMenu = inGameMenu;
    list.winMenu = winMenu;
    list.fillBoxMenu = fillBoxMenu;
  }

  template <class T>
  T* AddMenu(engine::SceneObject* root, const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    // The parent is set before the component is added, so the menu already sits under the manager
    // when it comes to life. The scene object owns the menu, and the returned pointer is only for
    // access.
    object->GetTransform().SetParent(&root->GetTransform());
    T* menu = object->AddComponent<T>();
    menuManager->AddMenu(*menu);
    return menu;
  }

  // The A/B variant the game manager reads (0 is SL04, 1 ENEMY_DINO), from the chooser beside the level
  // manager.
  void SetVariant(int index) {
    engine::SceneObject* object = engine::SceneObject::Create("LevelManager");
    object->AddComponent<VelkorTools::LevelManager::LevelManager>();
    object->AddComponent<VelkorTools::LevelManager::ABTestSequences>()->SetCurrentLevelSequenceIndex(index);
  }

  void KillChunk(const std::string& name, Character* by) {
    // Works on its own copy of the list, so the loop stays valid if the chunk's list changes as
    // its enemies die.
    const std::vector<Character*> enemies = ChunkNamed(name)->EnemiesAsArray();
    for (Character* enemy : enemies) Kill(enemy, by);
  }

  // A unit released into battle, as the test's killer of enemies.
  Character* ReleaseOne() {
    // Needs play to have started and at least one piece on the board. The new unit is the last in
    // the list. The count is checked with EXPECT because GoogleTest's ASSERT macros cannot be used
    // in a function that returns a value.
    const size_t before = level->Characters().size();
    Release(Pieces().front());
    EXPECT_EQ(level->Characters().size(), before + 1);
    return level->Characters().back().Get();
  }

  std::vector<Level::OnFinishArgs> finishes;
  // The menu pointers and the button stay null unless a test calls AddMenus. The scene objects own
  // what they point to.
  VelkorTools::Menus::MenuManager* menuManager = nullptr;
  Qel::Menus::InGameMenu* inGameMenu = nullptr;
  Qel::Menus::WinMenu* winMenu = nullptr;
  Qel::Menus::FillBoxMenu* fillBoxMenu = nullptr;
  engine::Button* nextButton = nullptr;
};

// --- Hand-over

TEST_F(LevelBattleTest, AUnitDroppedOverTheExitLineEntersTheBattleWhereItWasDropped) {
  StartPlay();
  MergeElement3D* piece = Pieces().front();
  // Read before the release, because the piece leaves the board when its unit enters the battle.
  const float x = piece->GetTransform().Position().x;
  Release(piece, 4.0f);
  ASSERT_EQ(level->Characters().size(), 1u);
  Character* unit = level->Characters()[0].Get();
  // The unit no longer hangs under the board or its piece, so hiding the board later does not hide
  // it.
  EXPECT_EQ(unit->GetTransform().Parent(), nullptr);
  EXPECT_NEAR(unit->Position().x, x, 0.5f);
  EXPECT_NEAR(unit->Position().z, 4.0f, 0.5f);
  EXPECT_TRUE(unit->IsInit());
  EXPECT_EQ(unit->Level(), 1);
  EXPECT_EQ(unit->NavAgent()->Speed(), 10.0f);
  ASSERT_NE(unit->CurrentTarget(), nullptr);
  // The target is an enemy of the current chunk, here the first one, and not of a chunk further
  // on.
  EXPECT_EQ(unit->CurrentTarget()->GetTransform().Parent(), &ChunkNamed("Chunk1")->GetTransform());
  EXPECT_EQ(Pieces().size(), 2u);
  // The spawn haptic (MediumImpact) after the start-drag one (LightImpact).
  std::vector<int> presets;
  for (const engine::JournalEntry& entry : engine.GetService<engine::SdkServices>().Journal().EntriesOf("haptics")) {
    presets.push_back(entry.args["preset"].get<int>());
  }
  EXPECT_EQ(presets, (std::vector<int>{4, 5}));
}

TEST_F(LevelBattleTest, ADropWithoutGroundBelowGoesBackToTheBoard) {
  StartPlay();
  // With the navigation source switched off, there is no ground to be found under the drop point,
  // so the release has to be refused.
  engine::FindFirstObjectOfType<engine::NavMeshSource>()->SetEnabled(false);
  MergeElement3D* piece = Pieces().front();
  const engine::Vector3 start = piece->GetTransform().Position();
  Release(piece);
  EXPECT_TRUE(level->Characters().empty());
  EXPECT_FALSE(piece->IsPendingDestroy());
  // The refused drop must also end the selection. A piece still held would block the next drag,
  // which the second release below tries out.
  EXPECT_EQ(board->Selected(), nullptr);
  EXPECT_NEAR(engine::Vector3::Distance(piece->GetTransform().Position(), start), 0.0f, 1e-3f);
  // The board takes drags again.
  engine::FindFirstObjectOfType<engine::NavMeshSource>()->SetEnabled(true);
  Release(piece);
  EXPECT_EQ(level->Characters().size(), 1u);
}

// The counterpart to reaching the castle during play, where the remaining pieces join the battle.
// Here StartPlay is never called, so they are removed instead.
TEST_F(LevelBattleTest, ReachingTheCastleWhileTheBoardIsHiddenDestroysThePiecesAndTheirWarriors) {
  engine.Step();  // set up: the board is hidden until play starts
  // No unit is in battle yet, so a castle enemy serves as the attacker that the kill needs.
  Character* killer = ChunkNamed("Castle")->EnemiesAsArray().front();
  KillChunk("Chunk1", killer);
  KillChunk("Chunk2", killer);
  EXPECT_EQ(level->CurrentChunkId(), 3);
  EXPECT_TRUE(level->Characters().empty());
  // The removal is complete only after another frame, so the pieces and their warriors are counted
  // after this step.
  engine.Step();
  EXPECT_TRUE(Pieces().empty());
  EXPECT_EQ(PlayerUnits(), 0);
}

// --- Chunk walk and win

TEST_F(LevelBattleTest, ChunksAreFoughtInOrderUpToTheCastleThenTheCastleFallsAndTheLevelIsWon) {
  StartPlay();
  Character* unit = ReleaseOne();
  // Only the current chunk's completion moves on: chunk 2 empties first, nothing happens.
  KillChunk("Chunk2", unit);
  EXPECT_EQ(level->CurrentChunkId(), 1);
  // Chunk 1 falls: chunk 2 is already empty and is passed at once; the castle calls the whole board.
  KillChunk("Chunk1", unit);
  EXPECT_EQ(level->CurrentChunkId(), 3);
  EXPECT_EQ(level->Characters().size(), 3u) << "the two pieces left joined the first unit";
  // The board has handed over its last pieces and is switched off, so nothing more can be merged
  // or released.
  EXPECT_FALSE(board->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(finishes.empty()) << "SL04: the castle must still fall";
  for (const engine::Ref<Character>& each : level->Characters()) {
    ASSERT_NE(each->CurrentTarget(), nullptr);
    EXPECT_EQ(each->CurrentTarget()->Name(), "Tower_1");
  }
  RunSeconds(2.0f);
  KillChunk("Castle", unit);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0].Status(), Qel::StandardSaveData::ERunStatus::WON);
  EXPECT_NEAR(finishes[0].Duration(), engine::Time::GameTime() - level->StartTime(), 1e-4f);
  EXPECT_TRUE(level->IsWon());
  EXPECT_EQ(LogLines("WinLevel"), 1);
  // The repeated call that puts new pieces on the grid must end with the win.
  EXPECT_FALSE(level->IsInvoking("AddOnGrid"));
  for (const engine::Ref<Character>& each : level->Characters()) EXPECT_TRUE(each->IsFinish());
  // Nothing publishes a second win.
  RunSeconds(3.0f);
  EXPECT_EQ(finishes.size(), 1u);
}

// The castle's own enemies are never killed here: in this variant, emptying the two chunks before
// it is already the win.
TEST_F(LevelBattleTest, InEnemyDinoReachingTheCastleWinsAndTheUnitsWalkToItsDestinationAndVanish) {
  // The variant is chosen before the game manager and the level are set up, so that both start
  // with it.
  SetVariant(1);
  AddGameManager();
  InitWithGameManager(1);
  StartPlay();
  Character* unit = ReleaseOne();
  KillChunk("Chunk1", unit);
  KillChunk("Chunk2", unit);
  ASSERT_EQ(finishes.size(), 1u) << "won at once";
  ASSERT_EQ(level->Characters().size(), 3u);
  for (const engine::Ref<Character>& each : level->Characters()) EXPECT_TRUE(each->IsWalkingToDestination());
  RunSeconds(8.0f);
  EXPECT_EQ(PlayerUnits(), 0) << "each unit is removed on arrival";
}

// The timeline counts from the win. After 1 s the castle animation and the finish camera start,
// and the win screen follows half a camera transition later: 1 + 0.5 / 2 = 1.25 s. The checks fall
// at 0.95, 1.05 and 1.30 s, so each moment has 0.05 s to spare on either side.
TEST_F(LevelBattleTest, TheWinTimelinePlaysTheFinishCameraAndCastleThenTheWinScreen) {
  AddMenus();
  StartPlay();
  ASSERT_EQ(inGameMenu->State(), VelkorTools::Menus::Menu::States::Shown);
  Character* unit = ReleaseOne();
  KillChunk("Chunk1", unit);
  KillChunk("Chunk2", unit);
  KillChunk("Castle", unit);
  ASSERT_TRUE(level->IsWon());
  // Checked without running the clock: the in-game screen goes away with the win itself, before
  // the timeline begins.
  EXPECT_EQ(inGameMenu->State(), VelkorTools::Menus::Menu::States::Hidden);
  const auto* castle = dynamic_cast<Qel::ChunkEnd*>(ChunkNamed("Castle"));
  const engine::Animator* castleAnimator = castle->GetComponent<engine::Animator>();
  auto* cameras = VelkorTools::CameraManager::CameraManager::Instance();
  RunSeconds(0.95f);
  EXPECT_FALSE(castleAnimator->GetBool("Finish"));
  EXPECT_NE(cameras->CurrentManagedCamera(), level->FinishCam());
  RunSeconds(0.1f);
  EXPECT_TRUE(castleAnimator->GetBool("Finish"));
  EXPECT_EQ(cameras->CurrentManagedCamera(), level->FinishCam());
  EXPECT_NE(winMenu->State(), VelkorTools::Menus::Menu::States::Shown);
  RunSeconds(0.25f);  // half the finish camera's 0.5 s transition
  EXPECT_EQ(winMenu->State(), VelkorTools::Menus::Menu::States::Shown);
  EXPECT_EQ(LogLines("FillBoxMenu.IsInitialized = False"), 1);
}

TEST_F(LevelBattleTest, TheNextButtonHidesTheWinScreenWithOneListenerWhateverTheNumberOfWins) {
  AddMenus();
  // Counted once the menus are built, so listeners that the set-up may have added itself do not
  // disturb the comparison.
  const int before = nextButton->OnClick().ListenerCount();
  for (int round = 0; round < 2; ++round) {
    // The screens stay while the level scene is replaced, so the second win meets a button that
    // already has its listener. Adding another would give before + 2.
    if (round == 1) {
      // The next level: the old scene goes, a fresh copy comes.
      engine.UnloadSceneNow(*levelScene);
      engine.Step();
      LoadLevelScene();
    }
    StartPlay();
    Character* unit = ReleaseOne();
    KillChunk("Chunk1", unit);
    KillChunk("Chunk2", unit);
    KillChunk("Castle", unit);
    // Long enough for the win screen, which is due 1.25 s after the win.
    RunSeconds(1.5f);
    ASSERT_EQ(winMenu->State(), VelkorTools::Menus::Menu::States::Shown) << "round " << round;
    EXPECT_EQ(nextButton->OnClick().ListenerCount(), before + 1) << "round " << round;
    nextButton->OnClick().Invoke();
    EXPECT_EQ(winMenu->State(), VelkorTools::Menus::Menu::States::Hidden);
  }
}

TEST_F(LevelBattleTest, ALevelWithoutCastleOrFinishTransitionStillWinsAndShowsTheWinScreen) {
  AddMenus();
  level->FinishCam()->SetDefaultTransition(nullptr);
  // Before set-up, the castle's role is taken away: the last chunk is a plain chunk.
  engine::SceneObject& castleObject = engine::FindFirstObjectOfType<Qel::ChunkEnd>()->GetSceneObject();
  // Removed at once and not at the end of the frame, so the level finds only the plain chunk when
  // it is set up. The object keeps its name, and ChunkNamed("Castle") still finds it.
  engine::Object::DestroyImmediate(castleObject.GetComponent<Qel::ChunkEnd>());
  castleObject.AddComponent<Chunk>();
  StartPlay();
  ASSERT_EQ(level->Chunks().size(), 4u);
  Character* unit = ReleaseOne();
  KillChunk("Chunk1", unit);
  KillChunk("Chunk2", unit);
  KillChunk("Castle", unit);
  // The fall of the last chunk is enough for the win, whether or not it is a castle. What is
  // missing is reported as an error and does not stop the timeline.
  ASSERT_TRUE(level->IsWon());
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "no castle destination"));
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "no transition of its own"));
  // The manager's default transition (0.5 s) times the win screen.
  RunSeconds(1.2f);
  EXPECT_NE(winMenu->State(), VelkorTools::Menus::Menu::States::Shown);
  RunSeconds(0.1f);
  EXPECT_EQ(winMenu->State(), VelkorTools::Menus::Menu::States::Shown);
}

// --- Camera

TEST_F(LevelBattleTest, TheCameraFollowsTheLatestUnitToTheNextChunkAndTheChunkWhenNoUnitIsLeft) {
  StartPlay();
  Character* unit = ReleaseOne();
  // A castle enemy does the killing, so the released unit is not involved and stays free to walk
  // on to chunk 2.
  KillChunk("Chunk1", ChunkNamed("Castle")->EnemiesAsArray().front());
  ASSERT_EQ(level->CurrentChunk(), ChunkNamed("Chunk2"));
  ASSERT_TRUE(level->CameraIsFollowingCharacter());
  engine::VirtualCamera* play = level->MainCam()->TolvaneVirtualCameraBase();
  // The camera follows a separate target object, not the unit itself. The target takes over the
  // unit's z while its x stays at 0, so sideways steps of the unit do not sway the view.
  EXPECT_EQ(play->FollowTarget(), &level->CameraTarget());
  EXPECT_NEAR(level->CameraTarget().Position().z, unit->Position().z, 0.3f);
  EXPECT_EQ(level->CameraTarget().Position().x, 0.0f);
  // The unit dies: nothing to follow, back to the chunk.
  Kill(unit, ChunkNamed("Chunk2")->EnemiesAsArray().front());
  // The loss of the unit is noticed in the next frame, so one step is needed before the camera is
  // back on the chunk.
  engine.Step();
  EXPECT_FALSE(level->CameraIsFollowingCharacter());
  EXPECT_EQ(play->FollowTarget(), &level->CurrentChunk()->GetTransform());
  EXPECT_TRUE(level->Characters().empty());
}

TEST_F(LevelBattleTest, TheCameraTargetOnlyMovesForwardAndHandsBackToTheChunkOnceThere) {
  StartPlay();
  Character* unit = ReleaseOne();
  KillChunk("Chunk1", ChunkNamed("Castle")->EnemiesAsArray().front());
  ASSERT_TRUE(level->CameraIsFollowingCharacter());
  // The unit runs towards chunk 2's enemy at z 14 and stops short of it: the target follows, forward only.
  float highest = level->CameraTarget().Position().z;
  // Each frame is compared with the one before, so even a short step back would be caught, for
  // instance when the unit is pushed away in the fight.
  for (int frame = 0; frame < 120; ++frame) {
    engine.Step();
    EXPECT_GE(level->CameraTarget().Position().z, highest);
    highest = level->CameraTarget().Position().z;
  }
  EXPECT_TRUE(level->CameraIsFollowingCharacter());
  EXPECT_NEAR(highest, unit->Position().z, 0.3f);
  EXPECT_GT(highest, 8.0f);
  // Once the target reaches the chunk, the chunk takes the camera back.
  unit->GetTransform().SetPosition(engine::Vector3(0, 0, 15));
  engine.RunFrames(2);
  EXPECT_FALSE(level->CameraIsFollowingCharacter());
  EXPECT_EQ(level->MainCam()->TolvaneVirtualCameraBase()->FollowTarget(), &ChunkNamed("Chunk2")->GetTransform());
}

// --- Design events of units

TEST_F(LevelBattleTest, ReleasesAndDeathsSendTheirDesignEventsWithTheChunkBehindTheUnit) {
  AddGameManager();
  SetActiveLevelId("L03");
  // The round and the level id are set before play, because both become part of the event names
  // checked below.
  InitWithGameManager(1);
  StartPlay();
  Character* unit = ReleaseOne();
  RunSeconds(0.5f);
  Kill(unit, ChunkNamed("Chunk1")->EnemiesAsArray().front());
  std::vector<std::string> unitEvents;
  for (const std::string& name : DesignEvents()) {
    // rfind with position 0 looks at the start of the text only, so this is a prefix test. It
    // leaves out the other design events sent in the meantime.
    if (name.rfind("custom_spawn_unit:", 0) == 0 || name.rfind("custom_death_unit:", 0) == 0) unitEvents.push_back(name);
  }
  ASSERT_EQ(unitEvents.size(), 2u);
  // The name is built from the round, the level id, and then the unit's kind, its level and the
  // chunk behind it. Just released, the unit still has chunk 0 behind it.
  EXPECT_EQ(unitEvents[0], "custom_spawn_unit:Round_0001.L03:Knight.1.Chunk0:0");
  // Killed where it stood, between chunk 0 and chunk 1.
  EXPECT_EQ(unitEvents[1].rfind("custom_death_unit:Round_0001.L03:Knight.1.Chunk", 0), 0u) << unitEvents[1];
  EXPECT_TRUE(level->Characters().empty());
}

TEST(ChunkTest, AChunkGathersOnlyEnemiesAndTheCastleKeepsItsList) {
  ResetLevelTestState();
  RegisterLevelTestTypes();
  // Declared before the engine and therefore destroyed after it, so messages logged while the
  // engine shuts down still find the capture alive.
  engine::LogCapture logs;
  engine::Engine engine;
  engine::SceneObject* chunkObject = engine::SceneObject::Create("Chunk");
  // Kept inactive while it is put together. The chunk gathers its enemies when it wakes, so the
  // children must be in place by then.
  chunkObject->SetActive(false);
  for (const char* name : {"Orc_1", "Ally_1", "Orc_2"}) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    child->GetTransform().SetParent(&chunkObject->GetTransform());
    child->AddComponent<Qel::Life>();
    if (std::string(name).rfind("Orc", 0) == 0) {
      child->AddComponent<Qel::EnemyWarrior>();
    } else {
      child->AddComponent<Qel::Warrior>();
    }
  }
  Chunk* chunk = chunkObject->AddComponent<Chunk>();
  // Both components sit on the same object and see the same children, so the difference in their
  // counts comes from the kind of chunk alone.
  auto* castle = chunkObject->AddComponent<Qel::ChunkEnd>();
  chunkObject->SetActive(true);  // wakes
  ASSERT_EQ(chunk->NbEnemies(), 2);
  EXPECT_EQ(chunk->Enemies()[0]->Name(), "Orc_1");
  EXPECT_EQ(chunk->Enemies()[1]->Name(), "Orc_2");
  EXPECT_EQ(castle->NbEnemies(), 0) << "the castle gathers nothing at wake";
  int completed = 0;
  int killed = 0;
  chunk->AddOnEnemyKilledListerner([&] { ++killed; });
  chunk->AddOnCompletedListerner([&] {
    EXPECT_EQ(killed, 2) << "the kill of the last death comes first";
    ++completed;
  });
  // Called with no level at all. The enemies have no look to be set up with, which is reported as
  // an error, and the chunk still works afterwards.
  chunk->Init(nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "no look for Orc_1"));
  // Children keep the order in which they were attached: 0 is Orc_1, 1 is Ally_1 and 2 is Orc_2.
  Character* ally = chunkObject->GetTransform().GetChild(1)->GetSceneObject().GetComponent<Character>();
  // Loops over a copy of the list, because the chunk's own list may change with each death. The
  // references can be tested again after every hit, unlike plain pointers to a destroyed enemy.
  for (const engine::Ref<Character>& enemy : std::vector<engine::Ref<Character>>(chunk->Enemies())) {
    while (enemy->GetLife() && enemy->GetLife()->CurrentLife() > 0) enemy->GetDamageBy(ally);
  }
  // Two deaths but one completion: the chunk reports it after the last enemy and does not repeat
  // it.
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace level_test
