/*
 * Plays the looping hand gesture of the tutorial and fades its overlay in and out. World points
 * pass through a camera and ToOverlayUnits to FromToScreen, which builds the loop and shows the
 * overlay. m_isRunnig guards this path: it is set when a loop starts and cleared by Stop, so a
 * different gesture needs a Stop first. Start must run before the first loop, because it finds the
 * hand's rect and the overlay's canvas group.
 */
#include "_Game/Scripts/Tutorial/HandTutoController.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

using engine::Vector2;
using engine::Vector3;

// No frame callbacks are requested; the tweens do the moving.
HandTutoController::HandTutoController() { SetFrameCallbacks(0); }

void HandTutoController::Start() {
  m_canvasGroup = GetComponent<engine::CanvasGroup>();
  if (engine::CanvasGroup* hand = m_handCanvasGroup.Get()) {
    m_handTransform = hand->GetSceneObject().GetComponent<engine::RectTransform>();
  }
  // The overlay starts out invisible and is faded in by FromToScreen.
  if (engine::CanvasGroup* overlay = m_canvasGroup.Get()) overlay->SetAlpha(0.0f);
  SetText("");
}

void HandTutoController::FromToWorld(const Vector3& from, const Vector3& to) {
  // Checked here too, so the main camera is not looked up for a call that would be ignored.
  if (m_isRunnig) return;
  FromToWorld(from, to, engine::Camera::Main());
}

void HandTutoController::FromToWorld(const Vector3& from, const Vector3& to, const engine::Camera* camera) {
  // A null camera, which may also come from the overload above, makes the call do nothing.
  if (m_isRunnig || !camera) return;
  FromToScreen(ToOverlayUnits(camera->WorldToScreenPoint(from)), ToOverlayUnits(camera->WorldToScreenPoint(to)));
}

Vector2 HandTutoController::ToOverlayUnits(const Vector3& screenPoint) const {
  // The conversion is for a vector, so the overlay's position plays no part, and the depth is
  // dropped. With no rotation and a scale of 2, the screen point (400, 300) becomes (200, 150).
  const Vector3 local = GetTransform().InverseTransformVector(screenPoint);
  return Vector2(local.x, local.y);
}

void HandTutoController::FromToScreen(const Vector2& from, const Vector2& to) {
  if (m_isRunnig) return;
  // Set before the tweens are made and kept until Stop, so later requests leave the running loop
  // alone.
  m_isRunnig = true;
  m_handSequence = BuildLoop(from, to);
  if (engine::CanvasGroup* overlay = m_canvasGroup.Get()) {
    engine::UiTweens::Fade(*overlay, 1.0f, m_selfFadeDuration).SetEase(m_selfFadeEase);
  }
}

// One loop: fade in and glide from the start, fade out and shrink before the glide ends, then a pause.
// Each tween's start value is fixed when it is made, so every loop starts again from the same values.
engine::Sequence HandTutoController::BuildLoop(const Vector2& from, const Vector2& to) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  engine::CanvasGroup* hand = m_handCanvasGroup.Get();
  engine::RectTransform* handRect = m_handTransform.Get();
  // Without the hand or its rect there is nothing to animate, and the caller gets an empty
  // sequence.
  if (!hand || !handRect) return sequence;
  const Vector3 appear(m_handScaleAppear, m_handScaleAppear, m_handScaleAppear);
  const Vector3 normalScale = handRect->LocalScale();
  sequence.Insert(0.0f, engine::UiTweens::Fade(*hand, 1.0f, m_handFadeDuration).From(0.0f).SetEase(m_handFadeEase));
  sequence.Insert(0.0f, engine::UiTweens::AnchorPos(*handRect, to, m_handMoveDuration).From(from).SetEase(m_handMoveEase));
  sequence.Insert(0.0f, engine::Tweens::Scale(*handRect, normalScale, m_handScaleDuration).From(appear).SetEase(m_handScaleEase));
  // Counted back from the end of the glide so that both finish together. With the defaults the
  // fade out starts at 1.75 - 0.25 = 1.5 s. The move duration must be at least as long as the fade
  // and scale durations, or these start times turn negative.
  sequence.Insert(m_handMoveDuration - m_handFadeDuration,
                  engine::UiTweens::Fade(*hand, 0.0f, m_handFadeDuration).From(1.0f).SetEase(m_handFadeEase));
  sequence.Insert(m_handMoveDuration - m_handScaleDuration,
                  engine::Tweens::Scale(*handRect, appear, m_handScaleDuration).SetEase(m_handScaleEase));
  // Appended after the glide, so with the defaults one loop lasts 1.75 + 0.5 = 2.25 s.
  sequence.AppendInterval(m_handLoopDelay);
  // A count of -1 repeats without end, so the loop goes on until Stop kills it.
  sequence.SetLoops(-1, engine::LoopType::Restart);
  return sequence;
}

void HandTutoController::SetText(const std::string& text) {
  if (engine::Text* caption = m_text.Get()) caption->SetText(text);
}

void HandTutoController::Stop() {
  if (!m_isRunnig) return;
  // Cleared at once rather than after the fade, so a new loop is accepted as soon as Stop returns.
  m_isRunnig = false;
  m_handSequence.Kill(false);
  // Drops the handle to the killed loop; the next FromToScreen assigns a new one.
  m_handSequence = engine::Sequence();
  if (engine::CanvasGroup* overlay = m_canvasGroup.Get()) {
    engine::UiTweens::Fade(*overlay, 0.0f, m_selfFadeDuration).SetEase(m_selfFadeEase);
  }
}

void HandTutoController::Describe(engine::TypeBuilder<HandTutoController>& type) {
  type.Name("HandTutoController");
  type.Field("m_handCanvasGroup", &HandTutoController::m_handCanvasGroup).Private().Serialized();
  type.Field("m_text", &HandTutoController::m_text).Private().Serialized();
  type.Field("m_handMoveDuration", &HandTutoController::m_handMoveDuration).Private().Serialized();
  type.Field("m_handMoveEase", &HandTutoController::m_handMoveEase).Private().Serialized();
  type.Field("m_handFadeDuration", &HandTutoController::m_handFadeDuration).Private().Serialized();
  type.Field("m_handFadeEase", &HandTutoController::m_handFadeEase).Private().Serialized();
  type.Field("m_selfFadeDuration", &HandTutoController::m_selfFadeDuration).Private().Serialized();
  type.Field("m_selfFadeEase", &HandTutoController::m_selfFadeEase).Private().Serialized();
  type.Field("m_handScaleAppear", &HandTutoController::m_handScaleAppear).Private().Serialized();
  type.Field("m_handScaleDuration", &HandTutoController::m_handScaleDuration).Private().Serialized();
  type.Field("m_handScaleEase", &HandTutoController::m_handScaleEase).Private().Serialized();
  type.Field("m_handLoopDelay", &HandTutoController::m_handLoopDelay).Private().Serialized();
  // The last three are runtime state, filled in by Start or by the loop calls, so they are
  // registered but not serialized.
  type.Field("m_canvasGroup", &HandTutoController::m_canvasGroup).Private();
  type.Field("m_handTransform", &HandTutoController::m_handTransform).Private();
  type.Field("m_isRunnig", &HandTutoController::m_isRunnig).Private();
}
