/*
 * Hides the "no" button whenever the component is enabled and fades it in after noButtonDelay. Two
 * tween handles carry the state: delayedReveal waits and then calls RevealNoButton, which starts
 * fade. StopReveal ends both, on disabling and before a new wait begins.
 */
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/ButtonYesNoRewarded.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons {

ButtonYesNoRewarded::ButtonYesNoRewarded() { SetFrameCallbacks(0); }

void ButtonYesNoRewarded::Describe(engine::TypeBuilder<ButtonYesNoRewarded>& type) {
  type.Name("VelkorTools.OrvoManager.Advertisements.RewardedButtons.ButtonYesNoRewarded");
  type.Field("noButtonCanvasGroup", &ButtonYesNoRewarded::noButtonCanvasGroup).Private().Serialized();
  type.Field("noButtonDelay", &ButtonYesNoRewarded::noButtonDelay).Private().Serialized();
  type.Field("OnNo", &ButtonYesNoRewarded::OnNo);
  type.Field("OnYesBeforeRewarded", &ButtonYesNoRewarded::OnYesBeforeRewarded);
  type.Field("OnYesAfterRewarded", &ButtonYesNoRewarded::OnYesAfterRewarded);
  type.Method("OnClickNo", &ButtonYesNoRewarded::OnClickNo);
  type.Method("OnClickYesBeforeRewarded", &ButtonYesNoRewarded::OnClickYesBeforeRewarded);
  type.Method("OnClickYesAfterRewarded", &ButtonYesNoRewarded::OnClickYesAfterRewarded).Params({"_value"});
}

void ButtonYesNoRewarded::OnEnable() {
  // Enabled again while a reveal is pending or fading: that one stops, the hiding starts over.
  StopReveal();
  engine::CanvasGroup* group = noButtonCanvasGroup.Get();
  if (!group) return;
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  group->SetAlpha(0.0f);
  // The delayed call captures a Ref instead of a bare pointer and checks it when it runs, so a
  // component that is gone by then is skipped.
  const engine::Ref<ButtonYesNoRewarded> self(this);
  delayedReveal = engine::Tweens::DelayedCall(noButtonDelay, [self] {
    if (ButtonYesNoRewarded* owner = self.Get()) owner->RevealNoButton();
  }, this, true);
}

void ButtonYesNoRewarded::OnDisable() { StopReveal(); }

void ButtonYesNoRewarded::RevealNoButton() {
  engine::CanvasGroup* group = noButtonCanvasGroup.Get();
  if (!group) return;
  // Input is opened before the fade starts, so the button can already be clicked while it is still
  // almost transparent.
  group->SetInteractable(true);
  group->SetBlocksRaycasts(true);
  fade = engine::UiTweens::Fade(*group, 1.0f, c_fadeDuration);
}

void ButtonYesNoRewarded::StopReveal() {
  if (delayedReveal.IsActive()) delayedReveal.Kill();
  if (fade.IsActive()) fade.Kill();
  // Empty tweens replace the handles, so neither goes on referring to a tween that was killed.
  delayedReveal = engine::Tween();
  fade = engine::Tween();
}

}  // namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons
