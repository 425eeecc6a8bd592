#pragma once
// A stand-in for the real level controller: once its level is up it waits a set time of game clock, then
// announces its win on the event bus and shows the win menu, as the real level does.
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevel.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "_Game/Scripts/Level.h"
#include "_Game/Scripts/Menus/WinMenu.h"
#include "engine/core/Time.h"

namespace GameLoopTests {

class FixtureLevel : public VelkorTools::LevelManager::Levels::Scenes::SceneLevel {
 public:
  static void Describe(engine::TypeBuilder<FixtureLevel>& type) {
    type.Name("GameLoopTests.FixtureLevel").Base<VelkorTools::LevelManager::Levels::Scenes::SceneLevel>();
    type.Field("m_finishAfter", &FixtureLevel::m_finishAfter).Private().Serialized();
  }

  void Begin() {
    m_started = true;
    m_startTime = engine::Time::GameTime();
  }
  bool HasWon() const { return m_won; }

  // The win menu's Next button hides the win menu: added once for the whole run.
  static inline bool s_nextHidesWinMenu = false;

 protected:
  void Update() override {
    if (!m_started || m_won || engine::Time::GameTime() - m_startTime < m_finishAfter) return;
    m_won = true;
    VelkorTools::Core::DesignPatterns::EventBus::Get<Qel::Level::OnFinish>().Invoke(
        Qel::Level::OnFinishArgs(Qel::StandardSaveData::ERunStatus::WON, engine::Time::GameTime() - m_startTime));
    auto* menus = VelkorTools::Menus::MenuManager::Instance();
    Qel::Menus::WinMenu* win = menus ? menus->MenuList().WinMenu() : nullptr;
    if (!win) return;
    if (!s_nextHidesWinMenu) {
      s_nextHidesWinMenu = true;
      engine::Ref<Qel::Menus::WinMenu> winRef(win);
      win->AddOnNextButtonListener([winRef] {
        if (winRef) winRef->Hide(nullptr, nullptr, true);
      });
    }
    win->Show(nullptr, false, nullptr, true);
  }

 private:
  float m_finishAfter = 2.0f;
  float m_startTime = 0.0f;
  bool m_started = false;
  bool m_won = false;
};

class FixtureLevelData : public VelkorTools::LevelManager::Levels::Scenes::SceneLevelData {
 public:
  static void Describe(engine::TypeBuilder<FixtureLevelData>& type) {
    type.Name("GameLoopTests.FixtureLevelData").Base<VelkorTools::LevelManager::Levels::Scenes::SceneLevelData>();
  }
  void OnLevelCreated(VelkorTools::LevelManager::Levels::Level* level) override {
    if (auto* fixture = dynamic_cast<FixtureLevel*>(level)) fixture->Begin();
  }
};

}  // namespace GameLoopTests
