/*
 * Adds one state-machine class and two datastore classes to the process-wide type registry, which
 * has to happen before anything looks them up there; a further class needs its own include and
 * Register line.
 */
#include "VelkorTools/Core/DesignPatterns/RegisterTypes.h"

#include "VelkorTools/Core/DesignPatterns/Datastores/Element.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/StoreSave.h"
#include "VelkorTools/Core/DesignPatterns/Helpers/StateMachineUpdater.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::DesignPatterns {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Helpers::StateMachineUpdater>();
  registry.Register<Datastores::Element>();
  registry.Register<Datastores::StoreSave>();
}

}  // namespace VelkorTools::Core::DesignPatterns
