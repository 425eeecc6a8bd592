#pragma once
// Registers the menu classes with the type registry, in a fixed order. The menu manager itself is
// registered with the game's menus (Qel::Menus::RegisterTypes), beside the menu list it holds.
namespace VelkorTools::Menus {

void RegisterTypes();

}  // namespace VelkorTools::Menus
