#pragma once
// Registers the game's four screens, their menu list and the menu manager that holds the list, in a
// fixed order. Call after VelkorTools::Menus::RegisterTypes and Zub::RegisterTypes.
namespace Qel::Menus {

void RegisterTypes();

}  // namespace Qel::Menus
