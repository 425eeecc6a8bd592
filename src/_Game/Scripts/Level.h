#pragma once
// The level controller at the root of every level scene. This header declares the one event-bus event of
// the game, which the level publishes when it is won and the game manager listens to.
#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevel.h"
#include "_Game/Scripts/StandardSaveData.h"

namespace Qel {

class Level : public VelkorTools::LevelManager::Levels::Scenes::SceneLevel {
 public:
  class OnFinishArgs {
   public:
    OnFinishArgs(StandardSaveData::ERunStatus status, float duration) : m_status(status), m_duration(duration) {}
    StandardSaveData::ERunStatus Status() const { return m_status; }
    void SetStatus(StandardSaveData::ERunStatus status) { m_status = status; }
    // Seconds of game time from the start of play to the win.
    float Duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }

   private:
    StandardSaveData::ERunStatus m_status;
    float m_duration;
  };

  class OnFinish : public VelkorTools::Core::DesignPatterns::EventBus::EventBusAction<OnFinishArgs> {};

  static void Describe(engine::TypeBuilder<Level>& type);
};

}  // namespace Qel
