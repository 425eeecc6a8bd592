#pragma once
// A sample scene level: how a game declares its level root and its level-finished event. The game
// itself does not use it.
#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevel.h"

namespace VelkorTools::LevelManager::Example {

class LevelExample : public Levels::Scenes::SceneLevel {
 public:
  // Published when the level is finished; it carries nothing.
  class OnFinish : public Core::DesignPatterns::EventBus::EventBusAction<> {};

  static void Describe(engine::TypeBuilder<LevelExample>& type);
};

}  // namespace VelkorTools::LevelManager::Example
