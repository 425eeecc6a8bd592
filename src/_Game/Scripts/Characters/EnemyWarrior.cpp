/*
 * Makes a warrior that fights back: a hit taken sets m_currentTarget, and the frame update then
 * starts a swing once that target lies inside the attack angle. The target's death ends the fight
 * through a listener.
 */
#include "_Game/Scripts/Characters/EnemyWarrior.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

void EnemyWarrior::GetDamageBy(Character* opponent) {
  Character::GetDamageBy(opponent);
  const Character* const target = m_currentTarget.Get();
  if (IsDead() || !target || target->IsDead()) m_currentTarget = opponent;
}

void EnemyWarrior::AttackDelay() { Character::AttackDelay(); }

void EnemyWarrior::Resize(float scale) { Character::Resize(m_overrideScale ? m_scale : scale); }

void EnemyWarrior::OnValidate() {
  Character::OnValidate();
  // Without the override the scale returns to 1, not to the value last passed to Resize().
  const float scale = m_overrideScale ? m_scale : 1.0f;
  GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

void EnemyWarrior::Update() {
  Character::Update();
  Character* const target = m_currentTarget.Get();
  if (IsDead() || IsAttacking() || !target) return;
  if (!IsFacing(target->Position(), AttackAngle())) return;
  Fight();
  target->AddOnDeathListerner(
      [this](Character*) {
        // The target may die after this warrior has, and a dead one must not be sent through
        // StopFight().
        if (!IsDead()) StopFight();
      },
      this);
}

void EnemyWarrior::Describe(engine::TypeBuilder<EnemyWarrior>& type) {
  type.Name("Qel.EnemyWarrior").Base<Warrior>();
  type.Field("m_overrideScale", &EnemyWarrior::m_overrideScale).Private().Serialized();
  type.Field("m_scale", &EnemyWarrior::m_scale).Private().Serialized();
}

}  // namespace Qel
