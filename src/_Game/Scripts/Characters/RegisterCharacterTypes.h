#pragma once
// Registers the battle's characters, their stats, life and looks with the type registry, in a fixed order.
namespace Qel {

void RegisterCharacterTypes();

}  // namespace Qel
