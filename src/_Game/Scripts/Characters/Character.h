#pragma once
// A fighter of the battlefield on a navigation agent: it chooses the nearest of the enemies it is given,
// walks up to it, swings at a fixed rate on the invoke-by-name timers "Attack" and "AttackDelay", hurts
// every opposing character in a short cone in front of it and dies when its life reaches 0. Its object also
// carries a Life, and a VisualCharacter look as a child.
#include <functional>
#include <string>
#include <vector>

#include "_Game/Scripts/Characters/CharactersStat.h"
#include "_Game/Scripts/Characters/Life.h"
#include "_Game/Scripts/Characters/VisualCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/services/HapticsSdk.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class Character : public engine::Component {
 public:
  // Gap kept between two characters' widths when one walks up to the other.
  static constexpr float c_destinationOffset = 0.5f;
  static constexpr float c_defaultAttackRate = 1.15f;
  // Layer of a look's first renderer.
  static constexpr int c_visualLayer = 10;
  // Distance from a destination at which the walk ends.
  static constexpr float c_arrivalDistance = 1.0f;

  using DeathListener = std::function<void(Character*)>;

  Character();

  // --- Set-up (the level, the chunks and the board call these)
  // Enables the agent and starts the character; unless it keeps its own settings, takes the level's row of
  // the stats table for its life and damage.
  void Init(int level);
  // Clones the look under the character (or keeps the one below it when it keeps its own settings).
  void InitVisual(const VisualCharacter* visualTemplate);
  // The enemies to fight (copied), nearest first; sets the character walking.
  void SetEnemies(const std::vector<Character*>& targets);
  void SetSpeedUp();
  void SetSpeedBase();
  // Walks to a point and calls back once, on arrival.
  void GoTo(const engine::Vector3& position, DeathListener callback);
  void MoveForward();
  void Stop();
  void Win();
  void ForceDisplayLife(bool display);
  virtual void Resize(float scale);

  // --- Listeners
  // Death listeners run in the order added, inside the death.
  engine::ListenerHandle AddOnDeathListerner(DeathListener listener, const engine::Object* owner = nullptr);
  template <class C>
  void AddOnDeathListerner(C* object, void (C::*method)(Character*)) {
    m_onDeath.AddListener(object, method);
  }
  void RemoveOnDeathListerner(engine::ListenerHandle handle) { m_onDeath.RemoveListener(handle); }
  template <class C>
  void RemoveOnDeathListerner(C* object, void (C::*method)(Character*)) {
    m_onDeath.RemoveListener(object, method);
  }
  void AddOnAttackListerner(DeathListener listener) { m_onAttack.AddListener(std::move(listener)); }
  void AddOnHitListener(std::function<void()> listener) { m_onHit.AddListener(std::move(listener)); }
  void AddOnRunListener(std::function<void()> listener) { m_onRun.AddListener(std::move(listener)); }

  // --- State
  engine::Vector3 Position() const { return GetTransform().Position(); }
  engine::NavMeshAgent* NavAgent() const { return m_navMeshAgent.Get(); }
  int Level() const { return m_level; }
  int Damage() const { return m_damage; }
  // The object's name up to its first underscore.
  std::string CharacterName() const;
  // The agent's radius × the larger of the local scale's y and x; 0 without an agent.
  float Width() const;
  Life* GetLife() const { return m_life.Get(); }
  VisualCharacter* GetVisualCharacter() const { return m_visualCharacter.Get(); }
  Character* CurrentTarget() const { return m_currentTarget.Get(); }
  const std::vector<engine::Ref<Character>>& Targets() const { return m_targets; }
  bool IsInit() const { return m_isInit; }
  bool IsAttacking() const { return m_isAttacking; }
  bool IsDead() const { return m_isDead; }
  bool IsFinish() const { return m_isFinish; }
  void SetIsFinish(bool finish) { m_isFinish = m_isFinish || finish; }
  bool Invincible() const { return m_invincible; }
  void SetInvincible(bool invincible) { m_invincible = invincible; }
  bool IsWalkingToDestination() const { return m_walkToDestination; }

  // Tuning, as the editor sets it.
  void SetStats(CharactersStat* stats) { m_stats = stats; }
  void SetOverrideSettings(bool overrideSettings) { m_overrideSettings = overrideSettings; }
  void SetAttackRate(float seconds) { m_attackRate = seconds; }
  float AttackRate() const { return m_attackRate; }
  float AttackDistance() const { return m_attackDistance; }
  float AttackAngle() const { return m_attackAngle; }
  void SetDrawLevelOnHealth(bool draw) { m_drawLevelOnHealth = draw; }

  virtual float DeathDuration() const { return 10.0f; }
  virtual bool IsEnemy() const { return false; }
  // One hit from an opponent: life lost by its damage, death at 0.
  virtual void GetDamageBy(Character* opponent);

  // The level digits at the end of a name: after its last underscore, without "(Clone)" and one leading 0.
  static std::string GetLevelByName(const std::string& name);

  // What the editor does when a value changes: the agent's speed follows the base speed.
  virtual void OnValidate();

  static void Describe(engine::TypeBuilder<Character>& type);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  // --- Targeting and combat
  virtual bool NextTarget();
  Character* GetNearestTarget(const std::vector<engine::Ref<Character>>& list) const;
  void OnTargetDeath(Character* character);
  void TryFight();
  // What the fight check's query does to the physics world, for an attack in progress.
  static void KeepPhysicsInStepAsTheFightCheckWould();
  void Fight();
  void StopFight();
  // The swing, every attack period ("Attack").
  void Attack();
  void PlayAttackAnimation();
  // The hit, a moment after the swing ("AttackDelay").
  virtual void AttackDelay();
  std::vector<Character*> GetTargetsInRange(float radius, float angle) const;
  // Whether the character faces the point within the cone of that full angle: the look's facing, or,
  // without a look, the direction to the current target (a character without visuals aims straight).
  bool IsFacing(const engine::Vector3& point, float angle) const;
  void Death();
  void Vibrate(engine::HapticPreset preset) const;

  // --- Movement
  void WalkToDestination();
  void WalkForward();
  // The target, the agent and the target's agent, as Update found them alive.
  void WalkToCurrentTarget(const Character& target, engine::NavMeshAgent& agent,
                           const engine::NavMeshAgent& targetAgent);
  void LookTo(const engine::Vector3& target);

  engine::Ref<Character> m_currentTarget;  // the enemy approached or fought
  bool m_isAttacking = false;
  bool m_isDead = false;

 private:
  // Width() with the character's agent in hand.
  float WidthOn(const engine::NavMeshAgent& agent) const;
  // Whether the part's object or one of its parents is `object`.
  static bool IsInChainOf(const engine::Component& part, const engine::SceneObject& object);
  void RemoveTarget(Character* target);
  // An attack period that can drive a repeating timer.
  float UsableAttackRate();

  int m_level = 1;                                     // 1-based
  bool m_overrideSettings = false;                     // keep own level, life, damage and look
  engine::Ref<CharactersStat> m_stats;                 // life and damage per level
  engine::Ref<Life> m_life;                            // hit points
  int m_damage = 1;                                    // damage of one hit
  float m_attackDelay = 0.3f;                          // swing start to its hit, seconds
  float m_attackRate = c_defaultAttackRate;            // swing period, seconds
  float m_attackDistance = 0.85f;                      // base reach, world units
  float m_baseSpeed = 3.5f;                            // agent speed after the first swing
  float m_speedUp = 10.0f;                             // agent speed when sent to a chunk
  float m_rotationSpeed = 10.0f;                       // turning of the look, degrees per second
  float m_attackAngle = 10.0f;                         // full width of the attack cone, degrees
  bool m_drawLevelOnHealth = false;                    // level on the health bar, not on the label
  engine::HapticPreset m_hitVibration = engine::HapticPreset::SoftImpact;
  engine::HapticPreset m_deathVibration = engine::HapticPreset::MediumImpact;
  engine::Event<> m_onHit;                             // a hit that does not kill
  engine::Event<Character*> m_onDeath;                 // once, at death
  engine::Event<Character*> m_onAttack;                // each swing, with the target
  engine::Event<> m_onRun;                             // set walking
  engine::Ref<VisualCharacter> m_visualCharacter;      // the look
  std::vector<engine::Ref<Character>> m_targets;       // enemies not yet chosen and alive
  engine::Ref<engine::Transform> m_targetTransform;    // the target's transform while approaching it
  engine::Vector3 m_destination;                       // the point of GoTo
  bool m_walkToDestination = false;
  bool m_moveForward = false;
  DeathListener m_goToCallback;                        // once, on arrival
  engine::Ref<engine::NavMeshAgent> m_navMeshAgent;    // destroyed at death
  bool m_isInit = false;                               // nothing moves before Init
  bool m_isFinish = false;                             // nothing left to fight; never cleared
  bool m_invincible = false;                           // cannot die
  // What the last fight check's overlap found; kept for its room, read only within the check (no callback
  // runs while it is walked).
  mutable std::vector<engine::Collider*> m_nearby;
};

}  // namespace Qel
