#include "_Game/Scripts/RegisterTypes.h"

#include "_Game/Scripts/GameManager.h"
#include "_Game/Scripts/Level.h"
#include "_Game/Scripts/StandardSaveData.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<StandardSaveData>();
  registry.Register<GameManager>();
  registry.Register<Level>();
}

}  // namespace Qel
