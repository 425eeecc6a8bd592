#include "VelkorTools/Menus/RegisterTypes.h"

#include "VelkorTools/Menus/Body.h"
#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuVisibility.h"
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Menus {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Transitions::Transition>();
  registry.Register<Body>();
  registry.Register<MenuVisibility>();
  registry.Register<Menu>();
  registry.Register<Utils::SafeArea>();
}

}  // namespace VelkorTools::Menus
