#pragma once
// Registers the game's merge chains with the type registry, in a fixed order.
namespace Qel {

void RegisterWarriorTypes();

}  // namespace Qel
