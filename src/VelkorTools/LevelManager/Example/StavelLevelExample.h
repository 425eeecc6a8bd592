#pragma once
// A sample template level: how a game declares the root of a template level and its level-finished
// event. The game itself does not use it.
#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/Levels/Stavels/StavelLevel.h"

namespace VelkorTools::LevelManager::Example {

class StavelLevelExample : public Levels::Stavels::StavelLevel {
 public:
  // Published when the level is finished; it carries nothing.
  class OnFinish : public Core::DesignPatterns::EventBus::EventBusAction<> {};

  static void Describe(engine::TypeBuilder<StavelLevelExample>& type);
};

}  // namespace VelkorTools::LevelManager::Example
