#pragma once
// The level root placed on a template level's template.
#include "VelkorTools/LevelManager/Levels/Level.h"

namespace VelkorTools::LevelManager::Levels::Stavels {

class StavelLevel : public Level {
 public:
  static void Describe(engine::TypeBuilder<StavelLevel>& type);
};

}  // namespace VelkorTools::LevelManager::Levels::Stavels
