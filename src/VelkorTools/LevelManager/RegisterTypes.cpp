/*
 * Enters the level manager's classes in the global type registry through a single function. A
 * class added to this module needs a line of its own here, and its header included above, to be
 * covered by that call.
 */
#include "VelkorTools/LevelManager/RegisterTypes.h"

#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/Example/LevelExample.h"
#include "VelkorTools/LevelManager/Example/StavelLevelExample.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoopAndHub.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoopAndStep.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevel.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"
#include "VelkorTools/LevelManager/Levels/Stavels/StavelLevel.h"
#include "VelkorTools/LevelManager/Levels/Stavels/StavelLevelData.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::LevelManager {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<LevelManager>();
  registry.Register<ABTestSequences>();
  registry.Register<Levels::Scenes::SceneLevel>();
  registry.Register<Levels::Scenes::SceneLevelData>();
  // The runner is nested in SceneLevelData but is a type in its own right, so it is registered
  // separately.
  registry.Register<Levels::Scenes::SceneLevelData::Runnel>();
  // The three concrete sequences are listed; their abstract base LevelSequence and the nested Step
  // and Loop have no line in this function.
  registry.Register<Levels::LevelSequences::LevelSequenceByLoop>();
  registry.Register<Levels::LevelSequences::LevelSequenceByLoopAndHub>();
  registry.Register<Levels::LevelSequences::LevelSequenceByLoopAndStep>();
  registry.Register<Levels::Stavels::StavelLevel>();
  registry.Register<Levels::Stavels::StavelLevelData>();
  registry.Register<Example::LevelExample>();
  registry.Register<Example::StavelLevelExample>();
}

}  // namespace VelkorTools::LevelManager
