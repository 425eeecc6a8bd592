/*
 * Ties a visibility marker to the menu on its own object, looking the menu up on request and
 * keeping the reference.
 */
#include "VelkorTools/Menus/MenuVisibility.h"

#include "VelkorTools/Menus/Menu.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus {

MenuVisibility::MenuVisibility() { SetFrameCallbacks(0); }

void MenuVisibility::Describe(engine::TypeBuilder<MenuVisibility>& type) {
  type.Name("VelkorTools.Menus.MenuVisibility");
  type.Field("_menu", &MenuVisibility::_menu).Private();
  type.Field("InInvisibleList", &MenuVisibility::InInvisibleList);
}

Menu* MenuVisibility::GetMenu() {
  // An empty result is not final: the next call searches again.
  if (!_menu) _menu = GetComponent<Menu>();
  return _menu.Get();
}

}  // namespace VelkorTools::Menus
