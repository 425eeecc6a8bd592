/*
 * Registers the sample template level's type name and its StavelLevel base for reflection, with no
 * fields of its own.
 */
#include "VelkorTools/LevelManager/Example/StavelLevelExample.h"

namespace VelkorTools::LevelManager::Example {

void StavelLevelExample::Describe(engine::TypeBuilder<StavelLevelExample>& type) {
  type.Name("VelkorTools.LevelManager.Example.StavelLevelExample").Base<Levels::Stavels::StavelLevel>();
}

}  // namespace VelkorTools::LevelManager::Example
