/*
 * Fills the global type registry for the whole game. The save type goes in first, then six group
 * functions each add their own area, and the manager, level and data types follow last.
 */
#include "_Game/Scripts/RegisterTypes.h"

#include "_Game/Scripts/Characters/RegisterCharacterTypes.h"
#include "_Game/Scripts/Chunks/RegisterChunkTypes.h"
#include "_Game/Scripts/DebugOverlays/RegisterDebugOverlayTypes.h"
#include "_Game/Scripts/EnvironmentData.h"
#include "_Game/Scripts/GameManager.h"
#include "_Game/Scripts/Level.h"
#include "_Game/Scripts/LevelData.h"
#include "_Game/Scripts/RegisterOverlayTypes.h"
#include "_Game/Scripts/StandardSaveData.h"
#include "_Game/Scripts/Tutorial/RegisterTutorialTypes.h"
#include "_Game/Scripts/Warriors/RegisterWarriorTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<StandardSaveData>();
  // The group functions take no registry argument; the overlay and tutorial ones fetch the same
  // global registry themselves.
  RegisterOverlayTypes();
  RegisterCharacterTypes();
  RegisterTutorialTypes();
  RegisterWarriorTypes();
  RegisterChunkTypes();
  RegisterDebugOverlayTypes();
  registry.Register<GameManager>();
  registry.Register<Level>();
  registry.Register<LevelData>();
  registry.Register<EnvironmentData>();
}

}  // namespace Qel
