#pragma once
// The game's level asset: a scene level that starts its level controller once the scene is up.
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class LevelData : public VelkorTools::LevelManager::Levels::Scenes::SceneLevelData {
 public:
  static void Describe(engine::TypeBuilder<LevelData>& type);

  // Sets up the level when the loaded root is the game's level controller; anything else is left alone.
  void OnLevelCreated(VelkorTools::LevelManager::Levels::Level* level) override;
};

}  // namespace Qel
