/*
 * Plays an enemy's death with one optional child first taken out of the look, and leaves attacks
 * to the base class.
 */
#include "_Game/Scripts/Characters/VisualCharacterEnnemy.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

bool VisualCharacterEnnemy::PlayAttack() { return VisualCharacter::PlayAttack(); }

void VisualCharacterEnnemy::PlayDeath() {
  if (engine::SceneObject* child = m_childToAvoidDuringDeath.Get()) {
    // The child becomes a sibling of this look; done after the base call, it would start the death
    // still attached.
    child->GetTransform().SetParent(GetTransform().Parent());
  }
  VisualCharacter::PlayDeath();
}

void VisualCharacterEnnemy::Describe(engine::TypeBuilder<VisualCharacterEnnemy>& type) {
  type.Name("Qel.VisualCharacterEnnemy").Base<VisualCharacter>();
  type.Field("m_childToAvoidDuringDeath", &VisualCharacterEnnemy::m_childToAvoidDuringDeath).Private().Serialized();
}

}  // namespace Qel
