#pragma once
// The enemy of a chunk: it never walks or picks targets of its own; it turns toward whoever hits it and
// swings at it once it faces it, whatever the distance (only the hit radius decides whether a swing lands).
#include "_Game/Scripts/Characters/Warrior.h"

namespace Qel {

class EnemyWarrior : public Warrior {
 public:
  bool IsEnemy() const override { return true; }
  // The hit, then retaliation: the opponent becomes the target unless a living one is being fought.
  void GetDamageBy(Character* opponent) override;
  void Resize(float scale) override;
  void OnValidate() override;

  bool OverrideScale() const { return m_overrideScale; }
  float Scale() const { return m_scale; }
  void SetOverrideScale(bool overrideScale, float scale) {
    m_overrideScale = overrideScale;
    m_scale = scale;
  }

  static void Describe(engine::TypeBuilder<EnemyWarrior>& type);

 protected:
  void Update() override;
  void AttackDelay() override;

 private:
  bool m_overrideScale = false;  // keep its own scale whatever the level asks
  float m_scale = 1.0f;          // that scale
};

}  // namespace Qel
