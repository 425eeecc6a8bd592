/*
 * Describes StavelLevel to the type system as a kind of Level, with no fields added.
 */
#include "VelkorTools/LevelManager/Levels/Stavels/StavelLevel.h"

namespace VelkorTools::LevelManager::Levels::Stavels {

void StavelLevel::Describe(engine::TypeBuilder<StavelLevel>& type) {
  type.Name("VelkorTools.LevelManager.Levels.Stavels.StavelLevel").Base<Level>();
}

}  // namespace VelkorTools::LevelManager::Levels::Stavels
