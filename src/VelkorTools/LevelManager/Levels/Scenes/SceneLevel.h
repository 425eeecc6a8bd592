#pragma once
// The level root of a scene level; the load routine takes the first one under the scene's roots.
#include "VelkorTools/LevelManager/Levels/Level.h"

namespace VelkorTools::LevelManager::Levels::Scenes {

class SceneLevel : public Level {
 public:
  static void Describe(engine::TypeBuilder<SceneLevel>& type);
};

}  // namespace VelkorTools::LevelManager::Levels::Scenes
