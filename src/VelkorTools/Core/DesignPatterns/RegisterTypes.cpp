#include "VelkorTools/Core/DesignPatterns/RegisterTypes.h"

#include "VelkorTools/Core/DesignPatterns/Helpers/StateMachineUpdater.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::DesignPatterns {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Helpers::StateMachineUpdater>();
}

}  // namespace VelkorTools::Core::DesignPatterns
