#include "_Game/Scripts/Menus/MenuLists/MenuList.h"

#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus {

void MenuList::Describe(engine::TypeBuilder<MenuList>& type) {
  type.Name("VelkorTools.Menus.MenuList");
  type.Field("fillBoxMenu", &MenuList::fillBoxMenu).Private().Serialized();
  type.Field("inGameMenu", &MenuList::inGameMenu).Private().Serialized();
  type.Field("transitionMenu", &MenuList::transitionMenu).Private().Serialized();
  type.Field("winMenu", &MenuList::winMenu).Private().Serialized();
}

// The manager's description lives here, with the list it names: the toolkit library doesn't link the
// game's screen classes that the list's fields refer to.
void MenuManager::Describe(engine::TypeBuilder<MenuManager>& type) {
  type.Name("VelkorTools.Menus.MenuManager");
  type.Field("menusInList", &MenuManager::menusInList).Private();
  type.Field("transitionIn", &MenuManager::transitionIn).Private().Serialized();
  type.Field("transitionOut", &MenuManager::transitionOut).Private().Serialized();
  type.Field("menuList", &MenuManager::menuList).Private().Serialized();
  type.Field("blocker", &MenuManager::blocker).Private();
  type.Field("block", &MenuManager::block).Private();
  type.Field("_invisibleMode", &MenuManager::_invisibleMode).Private();
}

}  // namespace VelkorTools::Menus
