/*
 * Runs one fighter from wake-up through approach, swing and hit to death. Init enables the agent
 * and opens the gate in Update; SetEnemies fills the list from which NextTarget takes the nearest
 * enemy, and Update then steers to it and lets TryFight start the repeating "Attack" timer. Each
 * swing schedules "AttackDelay", which hurts opponents through GetDamageBy; a death there fires
 * the victim's death event, and that sends its attackers back to NextTarget. StopFight is the
 * common way out of a fight and leaves the agent stopped, so whoever wants movement afterwards
 * must resume it.
 */
#include "_Game/Scripts/Characters/Character.h"

#include <algorithm>
#include <cmath>

#include "VelkorTools/Core/Extensions/ListX.h"
#include "VelkorTools/Core/Extensions/ObjectX.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectCloner.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace Qel {

using engine::Vector3;
using VelkorTools::Core::Extensions::ListX;
using VelkorTools::Core::Extensions::ObjectX;

Character::Character() = default;

// --- Wake and start

void Character::Awake() {
  m_isDead = false;
  m_isAttacking = false;
  m_navMeshAgent = GetComponent<engine::NavMeshAgent>();
  // The agent stays off until Init turns it on, so a character does not navigate before it is set
  // up.
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->SetEnabled(false);
  // A character assembled in code has no life set by the editor: the one on its object serves.
  if (!m_life) m_life = GetComponent<Life>();
}

// Only a character that keeps its own settings starts itself; the others wait for a caller to pass
// a level to Init. The look is fetched first because Init may write the level on it.
void Character::Start() {
  if (!m_overrideSettings) return;
  m_visualCharacter = GetComponentInChildren<VisualCharacter>();
  Init(m_level);
}

// The agent reference is filled in Awake, so a change made before that has no effect here.
void Character::OnValidate() {
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->SetSpeed(m_baseSpeed);
}

// --- Set-up

void Character::Init(int level) {
  // From here on Update does its work; before this flag is set it returns at once.
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->SetEnabled(true);
  m_isInit = true;
  if (!m_overrideSettings) {
    m_level = level;
    const CharactersStat* stats = m_stats.Get();
    if (!stats || stats->Length() == 0) {
      engine::Log::Error(Name() + " has no stats rows: it keeps its own life and damage", this);
    } else {
      // Levels count from 1 and rows from 0, and levels outside the table use its nearest end:
      // with 20 rows, level 1 reads row 0, level 25 reads row 19 and level 0 reads row 0. The test
      // for an empty table above also keeps the clamp's upper bound from falling below its lower
      // one.
      const CharactersStat::CharacterStat row = stats->GetStat(std::clamp(level - 1, 0, stats->Length() - 1));
      if (Life* life = m_life.Get()) life->SetMaxLife(row.Life());
      m_damage = row.Damage();
    }
  }
  // Uses the member, not the argument: a character with its own settings shows the level stored on
  // it and ignores the one passed in.
  const std::string levelText = std::to_string(m_level);
  if (m_drawLevelOnHealth) {
    if (Life* life = m_life.Get()) life->SetText(levelText);
  } else if (VisualCharacter* look = m_visualCharacter.Get()) {
    look->DisplayText(true, levelText);
  }
}

// Call it before Init when the level belongs on the look, since Init can only write on a look that
// is already known. The template is cloned only when there is no look yet, so a second call does
// not add another; a character with its own settings but no look below it still gets the clone.
void Character::InitVisual(const VisualCharacter* visualTemplate) {
  if (m_overrideSettings) m_visualCharacter = GetComponentInChildren<VisualCharacter>();
  if (!m_visualCharacter && visualTemplate) {
    m_visualCharacter = engine::Instantiate(*visualTemplate, &GetTransform());
  }
  VisualCharacter* look = m_visualCharacter.Get();
  if (!look) return;
  look->GetTransform().SetLocalPosition(Vector3::Zero());
  look->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  if (engine::Renderer* renderer = look->FirstRenderer()) renderer->GetSceneObject().SetLayer(c_visualLayer);
  look->DisplayText(false, "Default");
}

void Character::SetEnemies(const std::vector<Character*>& targets) {
  // Null entries are copied too; NextTarget drops them before it chooses.
  m_targets.assign(targets.begin(), targets.end());
  for (Character* target : targets) {
    // Takes an enemy that dies before its turn off the list. NextTarget drops only destroyed
    // entries, and a dead body stays in the scene for its DeathDuration, so without this listener
    // a dead enemy could still be chosen.
    if (target) target->AddOnDeathListerner([this](Character* dying) { RemoveTarget(dying); }, this);
  }
  NextTarget();
  m_onRun.Invoke();
}

void Character::RemoveTarget(Character* target) { ListX::RemoveIfContains(m_targets, engine::Ref<Character>(target)); }

void Character::SetSpeedUp() {
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->SetSpeed(m_speedUp);
}

void Character::SetSpeedBase() {
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->SetSpeed(m_baseSpeed);
}

void Character::GoTo(const Vector3& position, DeathListener callback) {
  // Undoes the subscription made in NextTarget: the old target's death must not trigger a new
  // choice, which would stop the agent and turn it away from this destination.
  if (Character* target = m_currentTarget.Get()) target->RemoveOnDeathListerner(this, &Character::OnTargetDeath);
  m_destination = position;
  // Has to come before the agent gets its orders, because StopFight stops the agent and the Resume
  // below must have the last word.
  StopFight();
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) {
    agent->SetDestination(position);
    agent->Resume();
  }
  if (VisualCharacter* look = m_visualCharacter.Get()) look->SetIsWalking(true);
  m_goToCallback = std::move(callback);
  m_walkToDestination = true;
  m_onRun.Invoke();
}

// The flag holds until Stop clears it. While it is set, Update renews the march each frame, except
// during an attack or a walk to a destination.
void Character::MoveForward() {
  m_moveForward = true;
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->Resume();
  if (VisualCharacter* look = m_visualCharacter.Get()) look->SetIsWalking(true);
  m_onRun.Invoke();
}

// Ends movement only: the current target and the attack timers are left alone. StopFight is the
// one that ends an attack.
void Character::Stop() {
  m_moveForward = false;
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->Stop();
  if (VisualCharacter* look = m_visualCharacter.Get()) look->SetIsWalking(false);
  m_targetTransform.Reset();
  m_walkToDestination = false;
}

void Character::Win() {
  if (VisualCharacter* look = m_visualCharacter.Get()) look->Win();
}

void Character::ForceDisplayLife(bool /*display*/) {}

// The scale also feeds Width, so resizing changes the attack reach and the distance kept from a
// target.
void Character::Resize(float scale) { GetTransform().SetLocalScale(Vector3(scale, scale, scale)); }

engine::ListenerHandle Character::AddOnDeathListerner(DeathListener listener, const engine::Object* owner) {
  return owner ? m_onDeath.AddListener(std::move(listener), owner) : m_onDeath.AddListener(std::move(listener));
}

// --- State

std::string Character::CharacterName() const {
  const std::string& name = GetSceneObject().Name();
  // Without an underscore, find returns npos and the whole name is kept; "Knight_03(Clone)" gives
  // "Knight".
  return name.substr(0, name.find('_'));
}

float Character::Width() const {
  const engine::NavMeshAgent* agent = m_navMeshAgent.Get();
  return agent ? WidthOn(*agent) : 0.0f;
}

// A radius of 0.5 with a local scale of (1.5, 2, 1) gives 0.5 × 2 = 1. The z scale plays no part.
float Character::WidthOn(const engine::NavMeshAgent& agent) const {
  const Vector3& scale = GetTransform().LocalScale();
  return agent.Radius() * std::max(scale.y, scale.x);
}

// "Knight_03(Clone)" becomes "03(Clone)", then "03", then "3", while "Knight_10" gives "10". Only
// one zero goes, so "Knight_007" gives "07" and "Knight_0" gives an empty string. A name without
// an underscore goes through the same steps whole, and nothing checks that the result is a number.
std::string Character::GetLevelByName(const std::string& name) {
  const size_t underscore = name.rfind('_');
  std::string part = underscore == std::string::npos ? name : name.substr(underscore + 1);
  const std::string clone = "(Clone)";
  for (size_t at = part.find(clone); at != std::string::npos; at = part.find(clone)) part.erase(at, clone.size());
  if (!part.empty() && part[0] == '0') part.erase(0, 1);
  return part;
}

// --- Per frame

void Character::Update() {
  if (m_isDead) {
    // Death is for good (only Awake clears the flag, before the first frame), and a dead character does
    // nothing in its frame, nor does an enemy warrior's own part: it leaves the frame list, which keeps the
    // others in their order.
    SetFrameCallbacks(0);
    return;
  }
  if (!m_isInit) return;
  engine::NavMeshAgent* const agent = m_navMeshAgent.Get();
  if (!agent) return;
  Character* const target = m_currentTarget.Get();
  // Without a target and not sent anywhere, nothing below has anything to do (the fight check needs a
  // target too): an enemy waiting in its chunk, a unit that won.
  if (!target && !m_walkToDestination && !m_moveForward) return;
  const engine::NavMeshAgent* targetAgent = nullptr;
  // The branches are in order of priority: a walk to a destination, then the march forward, then
  // the approach to the target. The last one only turns towards the target, for when the approach
  // was dropped or the target has lost its agent, as it does at death.
  if (m_walkToDestination) {
    WalkToDestination();
  } else if (m_moveForward && !m_isAttacking) {
    WalkForward();
  } else if (m_targetTransform && target && (targetAgent = target->NavAgent())) {
    WalkToCurrentTarget(*target, *agent, *targetAgent);
  } else if (target) {
    LookTo(target->Position());
  }
  // A finished character can still be sent somewhere by GoTo; it then faces the place it is going
  // to and no longer checks for a fight.
  if (m_walkToDestination && m_isFinish) LookTo(m_destination);
  if (!m_isFinish) TryFight();
}

// Moves nothing itself: GoTo gave the agent its destination, and this only watches for arrival,
// once per frame.
void Character::WalkToDestination() {
  if (Vector3::Distance(Position(), m_destination) >= c_arrivalDistance) return;
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->Stop();
  if (VisualCharacter* look = m_visualCharacter.Get()) look->SetIsWalking(false);
  m_walkToDestination = false;
  // Taken out first, so a callback that sends the character on again keeps its own callback.
  DeathListener callback = std::move(m_goToCallback);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  m_goToCallback = nullptr;
  if (callback) callback(this);
}

// The destination lies one second of travel ahead, 3.5 units at speed 3.5, and is set again each
// frame so that it keeps moving ahead of the character. The agent is used without a test because
// Update returns early when there is none.
void Character::WalkForward() {
  engine::NavMeshAgent* agent = m_navMeshAgent.Get();
  agent->SetDestination(Position() + GetTransform().Forward() * agent->Speed());
}

void Character::WalkToCurrentTarget(const Character& target, engine::NavMeshAgent& agent,
                                    const engine::NavMeshAgent& targetAgent) {
  const Vector3 toTarget = target.Position() - Position();
  // With both widths at 0.5 the gap is 0.5 + 0.5 + 0.5 = 1.5, so a target 6 units away gives a
  // destination 4.5 units along the line to it. Closer than the gap, the length turns negative and
  // the destination falls behind the character: at 1 unit it backs off by 0.5.
  const float gap = target.WidthOn(targetAgent) + WidthOn(agent) + c_destinationOffset;
  agent.SetDestination(Position() + toTarget.Normalized() * (toTarget.Magnitude() - gap));
  LookTo(target.Position());
}

// Turns the look, not the character's own transform, so the heading that WalkForward follows does
// not change.
void Character::LookTo(const Vector3& target) {
  if (VisualCharacter* look = m_visualCharacter.Get()) look->LookTo(target, m_rotationSpeed);
}

// --- Targeting

bool Character::NextTarget() {
  // Clears the old fight first: its timers must not swing at the new target, and Fight refuses to
  // start while the attacking flag is set.
  StopFight();
  // A target destroyed without dying (sent off the field) can't be fought any more.
  std::erase_if(m_targets, [](const engine::Ref<Character>& target) { return !target; });
  // Finishing is one-way: once the flag is set, later calls end here too, even with a refilled
  // list.
  if (m_targets.empty() || m_isDead || m_isFinish) {
    m_isFinish = true;
    if (VisualCharacter* look = m_visualCharacter.Get()) look->SetIsWalking(false);
    m_walkToDestination = false;
    return false;
  }
  Character* const target = GetNearestTarget(m_targets);
  m_currentTarget = target;
  m_targetTransform = &target->GetTransform();
  if (VisualCharacter* look = m_visualCharacter.Get()) look->SetIsWalking(true);
  // StopFight above stopped the agent, so it has to be released for the approach.
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->Resume();
  // The list holds only enemies not yet chosen; the chosen one lives on in m_currentTarget.
  RemoveTarget(target);
  target->AddOnDeathListerner(this, &Character::OnTargetDeath);
  return true;
}

Character* Character::GetNearestTarget(const std::vector<engine::Ref<Character>>& list) const {
  if (m_targets.size() == 1) return m_targets.front().Get();
  Character* candidate = nullptr;
  bool first = true;
  for (const engine::Ref<Character>& entry : list) {
    Character* const character = entry.Get();
    // The first entry is taken without measuring, even if it is empty; the null test on the
    // candidate below lets the next live entry replace it.
    if (first) {
      candidate = character;
      first = false;
      continue;
    }
    if (!character) continue;
    // Equal distances keep the earlier entry.
    if (!candidate || Vector3::Distance(Position(), candidate->Position()) > Vector3::Distance(Position(), character->Position())) {
      candidate = character;
    }
  }
  return candidate;
}

// Moves on when the enemy being fought has died, or when there is no current target any more.
// During a walk to a destination the death of the current target is ignored, so the walk goes on.
void Character::OnTargetDeath(Character* character) {
  if (m_isDead) return;
  Character* const target = m_currentTarget.Get();
  if ((character == target && !m_walkToDestination) || !target) NextTarget();
}

// --- Combat

bool Character::IsInChainOf(const engine::Component& part, const engine::SceneObject& object) {
  // Climbs from the part's own object to the root, so a collider on a child, such as a limb, still
  // counts as belonging to the character above it.
  for (const engine::SceneObject* o = &part.GetSceneObject(); o; o = o->ParentObject()) {
    if (o == &object) return true;
  }
  return false;
}

void Character::TryFight() {
  Character* const target = m_currentTarget.Get();
  if (!target) return;
  // The sphere is centred on the character, so its own width is added to the base reach: 0.85 +
  // 0.5 = 1.35 for a width of 0.5.
  const float reach = m_attackDistance + Width();
  if (m_isAttacking && reach >= 0.0f) {
    KeepPhysicsInStepAsTheFightCheckWould();
    return;
  }
  engine::Physics::OverlapSphere(Position(), reach, m_nearby, engine::Physics::c_allLayers,
                                 engine::QueryTriggerInteraction::Collide);
  for (const engine::Collider* collider : m_nearby) {
    if (!IsInChainOf(*collider, target->GetSceneObject())) continue;
    // Facing depends on the target's position and not on the collider found, so further colliders
    // of the same target could not change the answer and the loop ends at the first.
    if (IsFacing(target->Position(), m_attackAngle)) Fight();
    return;
  }
}

// While a character attacks, the fight check can't change anything but the physics world: Fight() does
// nothing during an attack, facing and the chain test only read, and the list the query fills is read only
// right after a query fills it again. What the query does to the world is to bring it in step with moved
// objects first, and when that happens decides the order in which later steps see them; so that sync, the
// very one the query makes, still runs. (A reach below 0 takes the query, which says it finds nothing.)
void Character::KeepPhysicsInStepAsTheFightCheckWould() { engine::PhysicsWorld::Current().SyncBeforeQuery(); }

float Character::UsableAttackRate() {
  // Written as a negated comparison so that NaN is caught along with zero and negative values; the
  // second test catches infinity. The default is stored back, so the error is logged once and not
  // at each fight.
  if (!(m_attackRate > 0.0f) || !std::isfinite(m_attackRate)) {
    engine::Log::Error(Name() + " has an attack rate of " + std::to_string(m_attackRate) + " s: using " +
                           std::to_string(c_defaultAttackRate) + " s",
                       this);
    m_attackRate = c_defaultAttackRate;
  }
  return m_attackRate;
}

void Character::Fight() {
  if (m_isDead || m_isAttacking || !m_currentTarget) return;
  m_isAttacking = true;
  // Timers left from an earlier fight are cancelled first, so that two swing sequences never run
  // side by side.
  CancelInvoke("Attack");
  CancelInvoke("AttackDelay");
  // The first swing comes without delay and the next ones a period apart, at 0, 1.15 and 2.30 s
  // with the default rate.
  InvokeRepeating("Attack", 0.0f, UsableAttackRate());
}

void Character::Attack() {
  // Tested again at each swing, because the timer keeps repeating while the target may have been
  // destroyed or reset since the last one.
  if (m_isDead || !m_currentTarget || m_isFinish) {
    StopFight();
    return;
  }
  if (VisualCharacter* look = m_visualCharacter.Get()) look->SetIsWalking(false);
  PlayAttackAnimation();
  // The exact comparison picks out the speed given by SetSpeedUp; an agent running at another
  // speed keeps it.
  const engine::NavMeshAgent* agent = m_navMeshAgent.Get();
  // A character runs at its sprint speed up to its first swing.
  if (agent && agent->Speed() == m_speedUp) SetSpeedBase();
  // With the default values a swing at 0 s hits at 0.3 s, and the next swing at 1.15 s hits at
  // 1.45 s. StopFight in between cancels the pending hit.
  Invoke("AttackDelay", m_attackDelay);
}

void Character::PlayAttackAnimation() {
  m_onAttack.Invoke(m_currentTarget.Get());
  if (VisualCharacter* look = m_visualCharacter.Get()) look->PlayAttack();
}

void Character::AttackDelay() {
  // The hit reaches the product of reach and width, where the approach uses their sum.
  const float hitRadius = m_attackDistance * Width();
  // The result is a list of its own, not m_nearby, so the death and hit listeners that run inside
  // this loop can't disturb it.
  for (Character* opponent : GetTargetsInRange(hitRadius, m_attackAngle)) opponent->GetDamageBy(this);
  // Read after the hits, because a death among them may already have moved this character on to
  // its next target. A target still in place with no life left is dropped, for instance the last
  // enemy, after which NextTarget found nobody; the next swing then ends the fight.
  Character* const target = m_currentTarget.Get();
  if (target && target->GetLife() && *target->GetLife() == 0) m_currentTarget.Reset();
}

std::vector<Character*> Character::GetTargetsInRange(float radius, float angle) const {
  std::vector<Character*> found;
  engine::Physics::OverlapSphere(Position(), radius, m_nearby, engine::Physics::c_allLayers,
                                 engine::QueryTriggerInteraction::Collide);
  for (const engine::Collider* collider : m_nearby) {
    Character* const character = collider->GetComponentInParent<Character>(true);
    // Comparing sides also leaves out the character itself, whose own colliders lie within the
    // sphere.
    if (!character || character->IsEnemy() == IsEnemy()) continue;
    if (!IsFacing(character->Position(), angle)) continue;
    // A character with several colliders is found several times but must take only one hit per
    // swing.
    if (std::find(found.begin(), found.end(), character) == found.end()) found.push_back(character);
  }
  return found;
}

bool Character::IsFacing(const Vector3& point, float angle) const {
  if (VisualCharacter* look = m_visualCharacter.Get()) return look->IsLookingTo(point, angle);
  const Character* target = m_currentTarget.Get();
  if (!target) return false;
  // Measured on the ground: the aim is a heading, whatever the heights of the bodies.
  const auto flat = [this](const Vector3& at) { return Vector3(at.x - Position().x, 0.0f, at.z - Position().z); };
  // The angle is the full cone, so 10 degrees allows less than 5 to either side. For the current
  // target itself both directions are the same, so it passes with any ordinary cone.
  return Vector3::Angle(flat(target->Position()), flat(point)) < angle * 0.5f;
}

void Character::GetDamageBy(Character* opponent) {
  Life* const life = m_life.Get();
  if (!life || !opponent) return;
  *life -= opponent->m_damage;
  // A hit that leaves no life takes the death path and skips the hit event and the hurt animation.
  if (*life == 0) {
    Death();
    Vibrate(m_deathVibration);
    return;
  }
  m_onHit.Invoke();
  if (VisualCharacter* look = m_visualCharacter.Get()) look->PlayDamage(life->Ratio());
  Vibrate(m_hitVibration);
}

void Character::Vibrate(engine::HapticPreset preset) const {
  // Without a vibration manager in the game the call quietly does nothing.
  if (auto* vibration = VelkorTools::VibrationManager::VibrationManager::Instance()) vibration->Vibrate(preset);
}

// Dropping the target's transform ends the approach in Update, but m_currentTarget stays; a caller
// that wants another enemy replaces it.
void Character::StopFight() {
  m_targetTransform.Reset();
  if (engine::NavMeshAgent* agent = m_navMeshAgent.Get()) agent->Stop();
  CancelInvoke("Attack");
  CancelInvoke("AttackDelay");
  m_isAttacking = false;
}

void Character::Death() {
  if (m_isDead || m_invincible) return;
  // Set before anything else, so that a second hit or a listener that leads back here returns at
  // once, and OnTargetDeath no longer picks enemies for the dead.
  m_isDead = true;
  StopFight();
  if (Life* life = m_life.Get()) life->SetEnableDisplay(false);
  if (VisualCharacter* look = m_visualCharacter.Get()) {
    look->DisplayText(false, "Default");
    look->PlayDeath();
  }
  // Listeners run while the agent and the object still exist; the agent goes right after them.
  m_onDeath.Invoke(this);
  m_navMeshAgent = ObjectX::SafeDestroy(m_navMeshAgent);
  engine::SceneObject* const object = &GetSceneObject();
  // The body stays in the scene for DeathDuration(), 10 s unless a subclass says otherwise, so
  // pointers held by listeners and attackers outlast the death itself.
  engine::Tweens::DelayedCall(DeathDuration(), [object] { ObjectX::SafeDestroy(object); }, object);
}

void Character::Describe(engine::TypeBuilder<Character>& type) {
  type.Name("Qel.Character");
  type.Field("m_level", &Character::m_level).Private().Serialized();
  type.Field("m_overrideSettings", &Character::m_overrideSettings).Private().Serialized();
  type.Field("m_stats", &Character::m_stats).Private().Serialized();
  type.Field("m_life", &Character::m_life).Private().Serialized();
  type.Field("m_damage", &Character::m_damage).Private().Serialized();
  type.Field("m_attackDelay", &Character::m_attackDelay).Private().Serialized();
  type.Field("m_attackRate", &Character::m_attackRate).Private().Serialized();
  type.Field("m_attackDistance", &Character::m_attackDistance).Private().Serialized();
  type.Field("m_baseSpeed", &Character::m_baseSpeed).Private().Serialized();
  type.Field("m_speedUp", &Character::m_speedUp).Private().Serialized();
  type.Field("m_rotationSpeed", &Character::m_rotationSpeed).Private().Serialized();
  type.Field("m_attackAngle", &Character::m_attackAngle).Private().Serialized();
  type.Field("m_drawLevelOnHealth", &Character::m_drawLevelOnHealth).Private().Serialized();
  type.Field("m_hitVibration", &Character::m_hitVibration).Private().Serialized();
  type.Field("m_deathVibration", &Character::m_deathVibration).Private().Serialized();
  type.Field("m_onHit", &Character::m_onHit).Private().Serialized();
  type.Field("m_onDeath", &Character::m_onDeath).Private().Serialized();
  type.Field("m_onAttack", &Character::m_onAttack).Private().Serialized();
  type.Field("m_onRun", &Character::m_onRun).Private().Serialized();
  // From here on the fields are described without being serialized: they are running state that
  // the code fills in.
  type.Field("m_visualCharacter", &Character::m_visualCharacter).Private();
  type.Field("m_currentTarget", &Character::m_currentTarget).Protected();
  type.Field("m_destination", &Character::m_destination).Private();
  type.Field("m_walkToDestination", &Character::m_walkToDestination).Private();
  type.Field("m_moveForward", &Character::m_moveForward).Private();
  type.Field("m_isInit", &Character::m_isInit).Private();
  // The timers find these two by name, so the strings must match those in Fight, Attack and
  // StopFight.
  type.Method("Attack", &Character::Attack).Private();
  type.Method("AttackDelay", &Character::AttackDelay).Private();
}

}  // namespace Qel
