/*
 * Runs the loop from one level to the next around the save. Start prepares the save, then
 * LoadLevel plays the iris in, has the level manager load, and OnLevelLoaded opens a run and plays
 * the iris out. The finish event closes that run and writes the save, and the Next button calls
 * LoadLevel again. The saved level number counts from 1 and m_currentLevelIndex from 0, and the
 * save must exist before a run is opened or closed.
 */
#include "_Game/Scripts/GameManager.h"

#include <algorithm>
#include <cstdio>

#include "VelkorTools/Lanthe/Command.h"
#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "Zub/UITransition.h"
#include "_Game/Scripts/Menus/InGameMenu.h"
#include "_Game/Scripts/Menus/TransitionMenu.h"
#include "_Game/Scripts/Menus/WinMenu.h"
#include "engine/core/Log.h"

namespace Qel {
using VelkorTools::Lanthe::Command;

namespace {
// Null without a menu manager, so callers test the result before asking it for a menu.
VelkorTools::Menus::MenuList* GameMenus() {
  VelkorTools::Menus::MenuManager* manager = VelkorTools::Menus::MenuManager::Instance();
  return manager ? &manager->MenuList() : nullptr;
}
}  // namespace

void GameManager::Describe(engine::TypeBuilder<GameManager>& type) {
  type.Name("Qel.GameManager");
  type.Enum<eABTest>("eABTest", {{"SL04", 0}, {"ENEMY_DINO", 1}});
  type.Field("m_levelManager", &GameManager::m_levelManager).Private().Serialized();
  type.Field("m_nbLevelPerNewCharacter", &GameManager::m_nbLevelPerNewCharacter).Private().Serialized();
  type.Field("m_currentLevelIndex", &GameManager::m_currentLevelIndex).Private();
  // Debug commands for the tuning inspector, listed in the order it shows them.
  type.Method("Reset_Game", &GameManager::Reset_Game).Private().With(Command::Text(""));
  type.Method("Previous_Level", &GameManager::Previous_Level).Private().With(Command::Text(""));
  type.Method("Next_Level", &GameManager::Next_Level).Private().With(Command::Text(""));
  type.Method("UpdateFillBoxValue", &GameManager::UpdateFillBoxValue).Params({"value"});
}

std::string GameManager::FormatedRound() const {
  // At least four digits after the sign: round -5 is "Round_-0005".
  const long long round = m_save ? m_save->RoundLevelIndex() : 1;
  char digits[24];
  // The sign is printed apart because %04lld alone counts it in the width and would turn -5 into
  // -005.
  std::snprintf(digits, sizeof(digits), "%s%04lld", round < 0 ? "-" : "", round < 0 ? -round : round);
  return std::string("Round_") + digits;
}

GameManager::eABTest GameManager::CurrentABTest() const {
  const VelkorTools::LevelManager::ABTestSequences* chooser = VelkorTools::LevelManager::ABTestSequences::Instance();
  const int index = chooser ? chooser->CurrentLevelSequenceIndex() : 0;
  // Without a chooser the index is 0, which gives SL04; every other index gives ENEMY_DINO.
  return index == 0 ? eABTest::SL04 : eABTest::ENEMY_DINO;
}

void GameManager::SetLevelManager(VelkorTools::LevelManager::LevelManager* manager) { m_levelManager = manager; }

void GameManager::Start() {
  // The save comes first because LoadLevel takes its level number from it.
  InitializeSave();
  LoadLevel();
  VelkorTools::Core::DesignPatterns::EventBus::Get<Level::OnFinish>().AddListener(this, &GameManager::OnLevelFinished);
  VelkorTools::Menus::MenuList* menus = GameMenus();
  if (menus && menus->WinMenu()) {
    // The button can outlive this manager, so the callback holds a reference it can test instead
    // of a bare this.
    engine::Ref<GameManager> self(this);
    menus->WinMenu()->AddOnNextButtonListener([self] {
      if (self) self->LoadLevel();
    });
  } else {
    engine::Log::Error("GameManager: no win menu; the Next button won't load the next level", this);
  }
}

void GameManager::InitializeSave() {
  StandardSaveData* save = StandardSaveData::Create("QelSave");
  m_save = save;
  // Defaults are made only when Load reports failure, so progress that was read is kept.
  if (!save->Load()) save->CreateDefault();
}

void GameManager::LoadLevel() {
  // Saved number 7 is index 6; a number of 0 or less is held at index 0.
  m_currentLevelIndex = std::max(0, FakeLevelIndex() - 1);
  VelkorTools::Menus::MenuList* menus = GameMenus();
  Menus::TransitionMenu* transitionMenu = menus ? menus->TransitionMenu() : nullptr;
  Zub::UITransition* iris = transitionMenu ? transitionMenu->UITransition() : nullptr;
  // The loop's parts are tested before the transition is shown, so a missing one doesn't leave the
  // screen covered.
  if (!menus || !transitionMenu || !iris || !m_levelManager) {
    engine::Log::Error("GameManager: the level loop needs the level manager, the menu manager and the transition "
                       "menu with its iris",
                       this);
    return;
  }
  if (Menus::InGameMenu* inGame = menus->InGameMenu()) inGame->SetLvlCount(FakeLevelIndex());
  transitionMenu->ShowImmediately(nullptr, false);
  engine::Ref<GameManager> self(this);
  const int index = m_currentLevelIndex;
  // Loading waits for the transition's callback. The index is copied now, so a later change of the
  // member can't redirect this load, and both callbacks test the manager again because it may be
  // gone by then.
  iris->DOTransitionIn([self, index] {
    if (!self || !self->m_levelManager) return;
    self->m_levelManager->LoadLevel(index, nullptr, nullptr, [self] {
      if (self) self->OnLevelLoaded();
    }, true);
  });
}

void GameManager::OnLevelLoaded() {
  VelkorTools::LevelManager::Levels::Level* level = m_levelManager ? m_levelManager->ActiveLevel() : nullptr;
  VelkorTools::LevelManager::Levels::LevelData* data = level ? level->GetLevelData() : nullptr;
  // Comes before the start event below, which reads the level number that this call may correct.
  FollowLoadedLevel();
  // A level without data still opens a run, with an empty id.
  m_save->NewLevel(data ? data->Id() : std::string());
  SendProgressionEventStart();
  VelkorTools::Menus::MenuList* menus = GameMenus();
  Menus::TransitionMenu* transitionMenu = menus ? menus->TransitionMenu() : nullptr;
  if (!transitionMenu || !transitionMenu->UITransition()) return;
  engine::Ref<Menus::TransitionMenu> menu(transitionMenu);
  transitionMenu->UITransition()->DOTransitionOut([menu] {
    if (menu) menu->HideImmediately(nullptr);
  });
}

void GameManager::FollowLoadedLevel() {
  const int loaded = m_levelManager ? m_levelManager->ActiveLevelIndex() : -1;
  // -1 means there is no level manager, and an equal index means the requested level came up. If
  // index 4 was asked for and 5 was loaded, the saved number becomes 6 and the in-game menu is
  // updated to match.
  if (loaded < 0 || loaded == m_currentLevelIndex) return;
  m_currentLevelIndex = loaded;
  m_save->UpdateFakeLevelIndex(loaded + 1);
  VelkorTools::Menus::MenuList* menus = GameMenus();
  if (Menus::InGameMenu* inGame = menus ? menus->InGameMenu() : nullptr) inGame->SetLvlCount(FakeLevelIndex());
}

void GameManager::OnLevelFinished(Level::OnFinishArgs args) {
  if (!m_save->HasCurrentRun()) {
    // A level won before its run was opened (a level scene that set itself up alone): nothing to close.
    engine::Log::Warning("GameManager: a level finished with no run open; the run is not recorded", this);
  } else {
    m_save->UpdateCurrentLevel(args.Status(), args.Duration());
  }
  // The save is written and the completion sent even when no run was open.
  m_save->Save();
  SendProgressionEventComplete(args.Duration());
}

void GameManager::SendProgressionEventStart() {
  // The level's event object is kept so that the completion goes to the same one that got the
  // start.
  m_analytics = &VelkorTools::OrvoManager::Analytics::GetLevel(FakeLevelIndex(), "");
  m_analytics->ProgressionStart();
}

void GameManager::SendProgressionEventComplete(float duration) {
  // Still null when no level has been started through OnLevelLoaded.
  if (!m_analytics) return;
  m_analytics->ProgressionComplete();
  m_analytics->CustomEvent("Duration", duration);
}

void GameManager::UpdateFillBoxValue(int value) {
  // With 4 levels per character, a value of 3 is stored as it is, while 4 raises the lowest unit
  // level by one and empties the box.
  if (value >= m_nbLevelPerNewCharacter) {
    m_save->UpdateLowerMergeLevel(m_save->LowerMergeLevel() + 1);
    value = 0;
  }
  // Negative values become 0. The inner max keeps the upper bound from dropping below the lower
  // one when the count is 0 or less, which std::clamp does not allow.
  m_save->UpdateFillBoxValue(std::clamp(value, 0, std::max(0, m_nbLevelPerNewCharacter - 1)));
  m_save->Save();
  engine::Log::Info("UpdateFillBox Callback to " + std::to_string(value));
}

void GameManager::Reset_Game() {
  m_save->CreateDefault();
  m_currentLevelIndex = std::max(0, FakeLevelIndex() - 1);
  m_save->Save();
  // Menus are hidden before LoadLevel shows the transition menu; in the other order this would
  // hide it as well.
  if (auto* manager = VelkorTools::Menus::MenuManager::Instance()) manager->HideAllMenus(nullptr);
  LoadLevel();
}

void GameManager::DebugSkip(float duration) {
  if (!m_save->HasCurrentRun()) {
    engine::Log::Warning("GameManager: no run to skip yet (no level record or no current run); nothing changes", this);
    return;
  }
  m_save->UpdateCurrentLevel(StandardSaveData::ERunStatus::SKIP, duration);
  // Read again after the update, because closing the run can move the saved level number.
  m_currentLevelIndex = std::max(0, FakeLevelIndex() - 1);
  LoadLevel();
}

// Next and previous differ only in the sign of the duration recorded with the skip.
void GameManager::Next_Level() { DebugSkip(1.0f); }
void GameManager::Previous_Level() { DebugSkip(-1.0f); }

}  // namespace Qel
