/*
 * Gives the player's unit its type name, with Character as base.
 */
#include "_Game/Scripts/Characters/Warrior.h"

#include "engine/reflect/TypeBuilder.h"

namespace Qel {

void Warrior::Describe(engine::TypeBuilder<Warrior>& type) { type.Name("Qel.Warrior").Base<Character>(); }

}  // namespace Qel
