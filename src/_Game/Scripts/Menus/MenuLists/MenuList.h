#pragma once
// The game's four screens, as typed fields of the menu manager, so game code reaches each screen without
// its name. The manager (a toolkit class) holds this list by value: the getters are inline so the toolkit
// reaches a screen without linking the game library.
#include "_Game/Scripts/Menus/FillBoxMenu.h"
#include "_Game/Scripts/Menus/InGameMenu.h"
#include "_Game/Scripts/Menus/TransitionMenu.h"
#include "_Game/Scripts/Menus/WinMenu.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Menus {

class MenuList {
 public:
  static void Describe(engine::TypeBuilder<MenuList>& type);

  Qel::Menus::FillBoxMenu* FillBoxMenu() const { return fillBoxMenu.Get(); }
  Qel::Menus::InGameMenu* InGameMenu() const { return inGameMenu.Get(); }
  Qel::Menus::TransitionMenu* TransitionMenu() const { return transitionMenu.Get(); }
  Qel::Menus::WinMenu* WinMenu() const { return winMenu.Get(); }

  engine::Ref<Qel::Menus::FillBoxMenu> fillBoxMenu;
  engine::Ref<Qel::Menus::InGameMenu> inGameMenu;
  engine::Ref<Qel::Menus::TransitionMenu> transitionMenu;
  engine::Ref<Qel::Menus::WinMenu> winMenu;
};

}  // namespace VelkorTools::Menus
