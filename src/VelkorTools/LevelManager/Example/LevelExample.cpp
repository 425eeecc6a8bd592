/*
 * Registers the sample level's type name and its SceneLevel base for reflection, with no fields of
 * its own.
 */
#include "VelkorTools/LevelManager/Example/LevelExample.h"

namespace VelkorTools::LevelManager::Example {

void LevelExample::Describe(engine::TypeBuilder<LevelExample>& type) {
  type.Name("VelkorTools.LevelManager.Example.LevelExample").Base<Levels::Scenes::SceneLevel>();
}

}  // namespace VelkorTools::LevelManager::Example
