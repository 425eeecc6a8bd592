/*
 * Describes Enemy to the reflection system with Character as its base.
 */
#include "_Game/Scripts/Characters/Enemy.h"

#include "engine/reflect/TypeBuilder.h"

namespace Qel {

void Enemy::Describe(engine::TypeBuilder<Enemy>& type) { type.Name("Qel.Enemy").Base<Character>(); }

}  // namespace Qel
