#pragma once
// The look of an enemy: at death a chosen child (a weapon, a shadow…) moves up to the character's object
// first, so it keeps its place while the body sinks.
#include "_Game/Scripts/Characters/VisualCharacter.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Qel {

class VisualCharacterEnnemy : public VisualCharacter {
 public:
  bool PlayAttack() override;
  void PlayDeath() override;

  void SetChildToAvoidDuringDeath(engine::SceneObject* child) { m_childToAvoidDuringDeath = child; }

  static void Describe(engine::TypeBuilder<VisualCharacterEnnemy>& type);

 private:
  engine::Ref<engine::SceneObject> m_childToAvoidDuringDeath;  // kept in place while the body sinks
};

}  // namespace Qel
