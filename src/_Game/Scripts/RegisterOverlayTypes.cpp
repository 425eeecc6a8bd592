/*
 * Adds the eight overlay component types to the global type registry, in one call that
 * RegisterTypes makes as part of its own sequence.
 */
#include "_Game/Scripts/RegisterOverlayTypes.h"

#include "_Game/Scripts/HealthBars.h"
#include "_Game/Scripts/Jix/LookAtCamera.h"
#include "_Game/Scripts/LifeBar.h"
#include "_Game/Scripts/Pool.h"
#include "_Game/Scripts/Progression.h"
#include "_Game/Scripts/UICharacterText.h"
#include "_Game/Scripts/UIMergeElementText.h"
#include "_Game/Scripts/UITexts.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel {

void RegisterOverlayTypes() {
  // Held by reference, so the entries land in the same registry that the other register functions
  // fill.
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Pool>();
  registry.Register<HealthBars>();
  registry.Register<UITexts>();
  registry.Register<UICharacterText>();
  registry.Register<UIMergeElementText>();
  registry.Register<Progression>();
  registry.Register<LifeBar>();
  registry.Register<Jix::LookAtCamera>();
}

}  // namespace Qel
