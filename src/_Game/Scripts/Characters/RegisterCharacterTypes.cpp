/*
 * Fills the global type registry with the character types in one call. Among them, a base named in
 * a Describe() comes before the type that names it: Character before Enemy, and Warrior before
 * EnemyWarrior.
 */
#include "_Game/Scripts/Characters/RegisterCharacterTypes.h"

#include "_Game/Scripts/Characters/Character.h"
#include "_Game/Scripts/Characters/CharactersStat.h"
#include "_Game/Scripts/Characters/Enemy.h"
#include "_Game/Scripts/Characters/EnemyWarrior.h"
#include "_Game/Scripts/Characters/Life.h"
#include "_Game/Scripts/Characters/VisualCharacter.h"
#include "_Game/Scripts/Characters/VisualCharacterEnnemy.h"
#include "_Game/Scripts/Characters/VisualMergeableCharacter.h"
#include "_Game/Scripts/Characters/Warrior.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel {

void RegisterCharacterTypes() {
  // Held by reference, so the registrations below land in the global registry and not in a copy.
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<CharactersStat>();
  registry.Register<Life>();
  registry.Register<VisualCharacter>();
  registry.Register<VisualCharacterEnnemy>();
  registry.Register<VisualMergeableCharacter>();
  registry.Register<Character>();
  registry.Register<Warrior>();
  registry.Register<EnemyWarrior>();
  registry.Register<Enemy>();
}

}  // namespace Qel
