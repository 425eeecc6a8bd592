/*
 * Drives what a character shows: animator parameters, events, facing, tints and a floating label.
 * Start() takes the label text from the parent object's name, and Update() sends it to the text
 * pool until the label is hidden. The Play methods set an animator trigger and then raise the
 * matching event, so listeners still run when there is no animator. PlayDeath() sets m_isDead,
 * after which walking changes, swings and hits are ignored.
 */
#include "_Game/Scripts/Characters/VisualCharacter.h"

#include "_Game/Scripts/Characters/Character.h"
#include "_Game/Scripts/UICharacterText.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Qel {

using engine::Vector3;

VisualCharacter::VisualCharacter() { SetFrameCallbacks(engine::c_callbackUpdate); }

void VisualCharacter::Update() {
  if (!m_displayText) {
    // A hidden label is never shown again (DisplayText can only keep or clear the flag, and nothing else
    // writes it once the look is made), so every later call would return here: the look leaves the frame
    // list, which keeps the others in their order.
    SetFrameCallbacks(0);
    return;
  }
  UICharacterText* labels = UICharacterText::INSTANCE.Get();
  if (!labels) return;
  const engine::Transform& anchor = m_textPosition ? *m_textPosition : GetTransform();
  // The offset is added along the world axes, so the label does not swing around when the look
  // turns.
  const Vector3 point = anchor.Position() + Vector3(m_textOffset.x, m_textOffset.y, 0.0f);
  UITexts::UIText* label = labels->Show(point, m_text, GetInstanceId());
  // The pool may give no label for this frame; the next Update() asks again.
  if (!label) return;
  if (engine::Image* background = label->background.Get()) background->SetColor(m_textBackground);
}

void VisualCharacter::Start() {
  const engine::SceneObject* parent = GetSceneObject().ParentObject();
  // The look sits on a child object, so the level is read from the parent's name. This replaces
  // any text passed to DisplayText() before the start.
  m_text = Character::GetLevelByName(parent ? parent->Name() : std::string());
  m_isDead = false;
  if (m_useIdleVariance) {
    if (engine::Animator* animator = Animator()) {
      // A variance of 0.1 gives a speed between 0.9 and 1.1, so characters with the same idle
      // animation drift out of step.
      animator->SetFloat(m_idleSpeedParam, 1.0f + engine::Random::Range(-m_idleSpeedVariance, m_idleSpeedVariance));
    }
  }
  // Replaces a pivot set in the serialized data; clear m_useSelfAsRotationPivot to keep that one.
  if (m_useSelfAsRotationPivot) m_rotationPivot = &GetTransform();
}

// --- Animation

engine::Animator* VisualCharacter::Animator() {
  // The result is cached, but as long as nothing is found each call searches the children again.
  if (!m_animator) m_animator = GetComponentInChildren<engine::Animator>();
  return m_animator.Get();
}

bool VisualCharacter::IsWalking() {
  engine::Animator* animator = Animator();
  return animator && animator->GetBool(m_isWalkingParam);
}

void VisualCharacter::SetIsWalking(bool walking) {
  // Comparing with the animator's own flag keeps repeated calls from raising the run or stop event
  // again.
  if (walking == IsWalking() || m_isDead) return;
  if (engine::Animator* animator = Animator()) animator->SetBool(m_isWalkingParam, walking);
  if (walking) {
    m_onRun.Invoke();
  } else {
    m_onStop.Invoke();
  }
}

void VisualCharacter::Win() {
  if (engine::Animator* animator = Animator()) animator->SetTrigger(m_winParam);
  m_onWin.Invoke();
}

bool VisualCharacter::PlayAttack() {
  if (m_isDead) return false;
  if (engine::Animator* animator = Animator()) animator->SetTrigger(m_attackParam);
  m_onStartAttack.Invoke();
  // The end event follows the swing by a fixed time, not by the animation's length. The callback
  // does not check m_isDead, so a death in between does not by itself hold the event back.
  engine::Tweens::DelayedCall(m_attackFXDuration, [this] { m_onEndAttack.Invoke(); }, this);
  return true;
}

void VisualCharacter::PlayDamage(float lifePercent) {
  if (m_isDead) return;
  if (engine::Animator* animator = Animator()) animator->SetTrigger(m_damageParam);
  m_onHit.Invoke();
  // The less life is left, the darker the tint: 1 gives white, 0.4 gives a grey of 0.7 and 0 gives
  // 0.5.
  if (m_activeColorModifier) SetColor(engine::Color::Lerp(c_damagedTint, engine::Color::White(), lifePercent));
}

void VisualCharacter::PlayDeath() {
  // Must come before m_isDead is set, because SetIsWalking() ignores a dead look: the walking flag
  // would stay on and the stop event would not be raised.
  SetIsWalking(false);
  m_isDead = true;
  if (engine::Animator* animator = Animator()) animator->SetTrigger(m_deathParam);
  m_onDeath.Invoke();
  // Applied after the death event, so this colour replaces one that a listener set on the same
  // renderers.
  if (m_activeColorModifier) SetColor(m_colorDeath);
  if (m_useDeathScale) SinkBody();
}

void VisualCharacter::SinkBody() {
  engine::Transform& body = GetTransform();
  // Both tweens share delay and duration, so the body sinks and flattens together. With 1 second
  // each, it starts 1 second after death and ends at 2.
  engine::Tweens::MoveY(body, c_sunkHeight, m_deathScaleDuration).SetDelay(m_deathScaleDelay);
  engine::Tweens::ScaleY(body, c_flatScaleY, m_deathScaleDuration).SetDelay(m_deathScaleDelay);
}

// --- Facing

engine::Transform& VisualCharacter::RotationPivot() {
  // Before the start the pivot may not be chosen yet: the look's own transform stands in.
  engine::Transform* pivot = m_rotationPivot.Get();
  return pivot ? *pivot : GetTransform();
}

bool VisualCharacter::IsLookingTo(const Vector3& target, float tolerance) {
  const Vector3 direction = target - GetTransform().Position();
  // The tolerance is the full width of the cone: 60 accepts angles below 30 degrees to either
  // side, and exactly 30 fails. The direction starts at the look's position, even when another
  // transform is the pivot.
  return Vector3::Angle(RotationPivot().Forward(), direction) < tolerance * 0.5f;
}

void VisualCharacter::LookTo(const Vector3& target, float speed) {
  const Vector3 direction = target - GetTransform().Position();
  // A zero direction has no heading to build a rotation from.
  if (direction.SqrMagnitude() <= 0.0f) return;
  engine::Transform& pivot = RotationPivot();
  const engine::Quaternion facing = engine::Quaternion::LookRotation(direction, Vector3::Up());
  // The step scales with frame time, so the turning rate does not depend on the frame rate: at
  // speed 360, a frame of 0.02 seconds turns at most 7.2 degrees.
  pivot.SetRotation(engine::Quaternion::RotateTowards(pivot.Rotation(), facing, engine::Time::DeltaTime() * speed));
}

// --- Tints

const std::vector<engine::Ref<engine::Renderer>>& VisualCharacter::Renderers() {
  // A list set by hand is kept only when m_getRenderersByChildren is off. Callers get a reference
  // to the member, so a further call can refill the list while they are still looping over it.
  if (m_renderers.empty() || m_getRenderersByChildren) {
    m_renderers.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) m_renderers.emplace_back(renderer);
  }
  return m_renderers;
}

engine::Renderer* VisualCharacter::FirstRenderer() {
  const std::vector<engine::Ref<engine::Renderer>>& renderers = Renderers();
  return renderers.empty() ? nullptr : renderers.front().Get();
}

void VisualCharacter::SetColor(const engine::Color& color) {
  for (const engine::Ref<engine::Renderer>& renderer : m_renderers) {
    if (renderer) renderer->GetMaterial()->SetColor(color);
  }
}

void VisualCharacter::DisplayText(bool display, const std::string& text) {
  // Stored even when the label is hidden, so LabelText() still answers with the latest text.
  m_text = text;
  m_displayText = display && m_displayText;
}

// The animator reference and the death flag are not described, as both are set at run time. The
// label text is listed without Serialized(), since Start() works it out anew.
void VisualCharacter::Describe(engine::TypeBuilder<VisualCharacter>& type) {
  type.Name("Qel.VisualCharacter");
  type.Field("m_activeColorModifier", &VisualCharacter::m_activeColorModifier).Private().Serialized();
  type.Field("m_colorDefault", &VisualCharacter::m_colorDefault).Private().Serialized();
  type.Field("m_colorDamage", &VisualCharacter::m_colorDamage).Private().Serialized();
  type.Field("m_colorDeath", &VisualCharacter::m_colorDeath).Private().Serialized();
  type.Field("m_displayText", &VisualCharacter::m_displayText).Private().Serialized();
  type.Field("m_textBackground", &VisualCharacter::m_textBackground).Private().Serialized();
  type.Field("m_textOffset", &VisualCharacter::m_textOffset).Private().Serialized();
  type.Field("m_textPosition", &VisualCharacter::m_textPosition).Private().Serialized();
  type.Field("m_getRenderersByChildren", &VisualCharacter::m_getRenderersByChildren).Private().Serialized();
  type.Field("m_renderers", &VisualCharacter::m_renderers).Private().Serialized();
  type.Field("m_useSelfAsRotationPivot", &VisualCharacter::m_useSelfAsRotationPivot).Private().Serialized();
  type.Field("m_rotationPivot", &VisualCharacter::m_rotationPivot).Private().Serialized();
  type.Field("m_attackParam", &VisualCharacter::m_attackParam).Private().Serialized();
  type.Field("m_damageParam", &VisualCharacter::m_damageParam).Private().Serialized();
  type.Field("m_deathParam", &VisualCharacter::m_deathParam).Private().Serialized();
  type.Field("m_isWalkingParam", &VisualCharacter::m_isWalkingParam).Private().Serialized();
  type.Field("m_winParam", &VisualCharacter::m_winParam).Private().Serialized();
  type.Field("m_useIdleVariance", &VisualCharacter::m_useIdleVariance).Private().Serialized();
  type.Field("m_idleSpeedParam", &VisualCharacter::m_idleSpeedParam).Private().Serialized();
  type.Field("m_idleSpeedVariance", &VisualCharacter::m_idleSpeedVariance).Private().Serialized();
  type.Field("m_attackFXDuration", &VisualCharacter::m_attackFXDuration).Private().Serialized();
  type.Field("m_useDeathScale", &VisualCharacter::m_useDeathScale).Private().Serialized();
  type.Field("m_deathScaleDelay", &VisualCharacter::m_deathScaleDelay).Private().Serialized();
  type.Field("m_deathScaleDuration", &VisualCharacter::m_deathScaleDuration).Private().Serialized();
  type.Field("m_text", &VisualCharacter::m_text).Private();
  type.Field("m_onStartAttack", &VisualCharacter::m_onStartAttack).Private().Serialized();
  type.Field("m_onEndAttack", &VisualCharacter::m_onEndAttack).Private().Serialized();
  type.Field("m_onHit", &VisualCharacter::m_onHit).Private().Serialized();
  type.Field("m_onDeath", &VisualCharacter::m_onDeath).Private().Serialized();
  type.Field("m_onRun", &VisualCharacter::m_onRun).Private().Serialized();
  type.Field("m_onStop", &VisualCharacter::m_onStop).Private().Serialized();
  type.Field("m_onWin", &VisualCharacter::m_onWin).Private().Serialized();
}

}  // namespace Qel
