#pragma once
// The look of a character, on a child object of it: animator parameters for swings, hits, death, walking
// and the win; a rotation pivot that turns toward targets and whose forward direction is the attack cone;
// tints of the materials when hurt or dead; the sink into the ground after death.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class VisualCharacter : public engine::Component {
 public:
  VisualCharacter();

  // Animation.
  // The first animator below the look, found on first use.
  engine::Animator* Animator();
  // The animator's walking flag; false without an animator.
  bool IsWalking();
  // Ignored when unchanged or dead; raises the run or stop event.
  void SetIsWalking(bool walking);
  bool IsDead() const { return m_isDead; }
  void Win();
  // Trigger a swing; false when dead.
  virtual bool PlayAttack();
  // A hit taken, with the life left as a fraction of the maximum.
  void PlayDamage(float lifePercent);
  virtual void PlayDeath();

  // Facing.
  // The transform that turns and whose forward direction is the attack cone.
  engine::Transform& RotationPivot();
  // Whether the pivot faces the target within half of `tolerance` degrees to either side.
  bool IsLookingTo(const engine::Vector3& target, float tolerance);
  // Turns the pivot toward the target by at most frame time × `speed` degrees; a target at the look's
  // own position leaves the rotation as it is.
  void LookTo(const engine::Vector3& target, float speed);

  // Tints.
  // The renderers tints apply to (gathered again from below the look when asked to or when none are set).
  const std::vector<engine::Ref<engine::Renderer>>& Renderers();
  engine::Renderer* FirstRenderer();
  // Recolours each renderer's own material copy (taken once per renderer).
  void SetColor(const engine::Color& color);

  // The label: once hidden it stays hidden.
  void DisplayText(bool display, const std::string& text);
  bool IsTextDisplayed() const { return m_displayText; }
  const std::string& LabelText() const { return m_text; }

  void SetActiveColorModifier(bool active) { m_activeColorModifier = active; }
  void SetUseDeathScale(bool use) { m_useDeathScale = use; }
  void SetUseIdleVariance(bool use) { m_useIdleVariance = use; }

  void AddOnStartAttackListener(std::function<void()> listener) { m_onStartAttack.AddListener(std::move(listener)); }
  void AddOnEndAttackListener(std::function<void()> listener) { m_onEndAttack.AddListener(std::move(listener)); }
  void AddOnHitListener(std::function<void()> listener) { m_onHit.AddListener(std::move(listener)); }
  void AddOnDeathListener(std::function<void()> listener) { m_onDeath.AddListener(std::move(listener)); }
  void AddOnRunListener(std::function<void()> listener) { m_onRun.AddListener(std::move(listener)); }
  void AddOnStopListener(std::function<void()> listener) { m_onStop.AddListener(std::move(listener)); }
  void AddOnWinListener(std::function<void()> listener) { m_onWin.AddListener(std::move(listener)); }

  static void Describe(engine::TypeBuilder<VisualCharacter>& type);

 protected:
  void Start() override;
  // Asks the character-text pool for the label while it is displayed.
  void Update() override;

 private:
  static constexpr engine::Color c_damagedTint{0.5f, 0.5f, 0.5f, 1.0f};  // tint at no life left
  static constexpr float c_sunkHeight = -1.25f;                         // world height of a sunk body
  static constexpr float c_flatScaleY = 0.1f;                           // local scale y of a flat body

  void SinkBody();

  bool m_activeColorModifier = false;                          // tint the materials on damage and death
  engine::Color m_colorDefault = engine::Color::White();       // unused: the damage tint is fixed
  engine::Color m_colorDamage = c_damagedTint;                 // unused: the damage tint is fixed
  engine::Color m_colorDeath{0.4f, 0.4f, 0.4f, 1.0f};          // tint at death
  bool m_displayText = false;                                  // the label is shown
  engine::Color m_textBackground = engine::Color::Black();     // label background
  engine::Vector2 m_textOffset;                                // label anchor offset, world units
  engine::Ref<engine::Transform> m_textPosition;               // label anchor; the look's own when none
  bool m_getRenderersByChildren = true;                        // gather renderers on every access
  std::vector<engine::Ref<engine::Renderer>> m_renderers;      // what tints apply to
  bool m_useSelfAsRotationPivot = true;                        // the look's own transform turns
  engine::Ref<engine::Transform> m_rotationPivot;              // what turns and aims the cone
  std::string m_attackParam = "Attack";                        // trigger of a swing
  std::string m_damageParam = "Damage";                        // trigger of a hit taken
  std::string m_deathParam = "Death";                          // trigger of death
  std::string m_isWalkingParam = "isWalking";                  // walking flag
  std::string m_winParam = "Win";                              // trigger of the win
  bool m_useIdleVariance = false;                              // randomise the idle speed at start
  std::string m_idleSpeedParam = "idleSpeed";                  // idle speed parameter
  float m_idleSpeedVariance = 0.1f;                            // half-width of the idle speed range around 1
  float m_attackFXDuration = 1.0f;                             // swing start to its end event, seconds
  bool m_useDeathScale = true;                                 // sink and flatten after death
  float m_deathScaleDelay = 1.0f;                              // wait before sinking, seconds
  float m_deathScaleDuration = 1.0f;                           // sinking time, seconds
  std::string m_text;                                          // the label's text
  engine::Ref<engine::Animator> m_animator;                    // found on first use
  bool m_isDead = false;

  engine::Event<> m_onStartAttack;
  engine::Event<> m_onEndAttack;
  engine::Event<> m_onHit;
  engine::Event<> m_onDeath;
  engine::Event<> m_onRun;
  engine::Event<> m_onStop;
  engine::Event<> m_onWin;
};

}  // namespace Qel
