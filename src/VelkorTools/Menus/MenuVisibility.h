#pragma once
// Marks the menu on the same object as taking part in the menu manager's invisible mode.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Menus {

class Menu;

class MenuVisibility : public engine::Component {
 public:
  MenuVisibility();

  static void Describe(engine::TypeBuilder<MenuVisibility>& type);

  // The menu on the same object, looked up once.
  Menu* GetMenu();

  bool InInvisibleList = false;  // the menu follows the manager's invisible mode

 private:
  engine::Ref<Menu> _menu;
};

}  // namespace VelkorTools::Menus
