/*
 * Adds the types to the global registry from the inside out: the screens, then the list whose
 * fields refer to them, then the manager whose menuList field holds that list.
 */
#include "_Game/Scripts/Menus/RegisterTypes.h"

#include "VelkorTools/Menus/MenuManager.h"
#include "_Game/Scripts/Menus/MenuLists/MenuList.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel::Menus {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<TransitionMenu>();
  registry.Register<InGameMenu>();
  registry.Register<WinMenu>();
  registry.Register<FillBoxMenu>();
  registry.Register<VelkorTools::Menus::MenuList>();
  registry.Register<VelkorTools::Menus::MenuManager>();
}

}  // namespace Qel::Menus
