/*
 * Adds the warrior chain and then the per-level character chain to the global type registry, so
 * both can be found there by type.
 */
#include "_Game/Scripts/Warriors/RegisterWarriorTypes.h"

#include "_Game/Scripts/Warriors/MergeElementTypeAndCharacter.h"
#include "_Game/Scripts/Warriors/MergeElementTypeWarrior.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel {

void RegisterWarriorTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<MergeElementTypeWarrior>();
  registry.Register<MergeElementTypeAndCharacter>();
}

}  // namespace Qel
