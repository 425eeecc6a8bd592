#pragma once
// The game's persistent manager: it owns the save, runs the level loop (the level of the saved number
// behind the iris, the run recorded when the level announces its win, the next level from the win
// screen's Next button) and answers the level's questions about unit levels, the round and the A/B variant.
#include <cstdint>
#include <string>

#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "VelkorTools/OrvoManager/Analytics.h"
#include "_Game/Scripts/Level.h"
#include "_Game/Scripts/StandardSaveData.h"
#include "engine/core/Ref.h"

namespace VelkorTools::LevelManager {
class LevelManager;
}

namespace Qel {

class GameManager : public VelkorTools::Core::DesignPatterns::Singleton<GameManager> {
 public:
  static constexpr VelkorTools::Core::DesignPatterns::SingletonAttribute c_singletonAttribute{
      VelkorTools::Core::DesignPatterns::SingletonAttribute::VosselMode::Enable,
      VelkorTools::Core::DesignPatterns::SingletonAttribute::MultipleInstanceMode::Replace,
      VelkorTools::Core::DesignPatterns::SingletonAttribute::AutoCreateMode::Disable,
      VelkorTools::Core::DesignPatterns::SingletonAttribute::DestroyMode::Halden};
  static constexpr int c_maxLvl = 9;

  enum class eABTest : int32_t { SL04 = 0, ENEMY_DINO = 1 };

  static void Describe(engine::TypeBuilder<GameManager>& type);

  int FakeLevelIndex() const { return m_save ? m_save->FakeLevelIndex() : 1; }
  // "Round_" + the round counter with at least four digits.
  std::string FormatedRound() const;
  int LowerCharacterLevel() const { return m_save ? m_save->LowerMergeLevel() : 1; }
  int MaximumCharacterLevel() const { return c_maxLvl; }
  int FillBoxValue() const { return m_save ? m_save->FillBoxValue() : 0; }
  int NbLevelPerNewCharacter() const { return m_nbLevelPerNewCharacter; }
  eABTest CurrentABTest() const;
  int CurrentLevelIndex() const { return m_currentLevelIndex; }

  // Stores a fill-box value, raising the lowest unit level when the box is full, and writes the save.
  void UpdateFillBoxValue(int value);

  // The process's one save (none before start-up).
  static StandardSaveData* Save() { return m_save.Get(); }
  void SetLevelManager(VelkorTools::LevelManager::LevelManager* manager);

  // Debug commands for the tuning inspector.
  void Reset_Game();
  void Next_Level();
  void Previous_Level();

 protected:
  void Start() override;

 private:
  void InitializeSave();
  void LoadLevel();
  void OnLevelLoaded();
  // The level number follows the level that came up when the level manager loaded another in place of
  // a broken one, so the next win goes on from there instead of asking for that same level again.
  void FollowLoadedLevel();
  void OnLevelFinished(Level::OnFinishArgs args);
  void SendProgressionEventStart();
  void SendProgressionEventComplete(float duration);
  // A skip of the current run, when there is one to close.
  void DebugSkip(float duration);

  engine::Ref<VelkorTools::LevelManager::LevelManager> m_levelManager;
  int m_nbLevelPerNewCharacter = 4;
  static inline engine::Ref<StandardSaveData> m_save;
  VelkorTools::OrvoManager::Analytics::LevelEvent* m_analytics = nullptr;
  int m_currentLevelIndex = 0;
};

}  // namespace Qel
