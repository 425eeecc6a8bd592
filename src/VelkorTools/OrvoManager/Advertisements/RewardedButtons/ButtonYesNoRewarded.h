#pragma once
// ButtonYesNoRewarded: a rewarded offer with a "no" button that fades in only after a delay, so that
// the player sees the offer first.
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/RewardedButton.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons {

class ButtonYesNoRewarded : public engine::Component {
 public:
  static constexpr float c_fadeDuration = 0.25f;  // seconds

  ButtonYesNoRewarded();
  static void Describe(engine::TypeBuilder<ButtonYesNoRewarded>& type);

  void OnClickNo() { OnNo.Invoke(); }
  void OnClickYesBeforeRewarded() { OnYesBeforeRewarded.Invoke(); }
  void OnClickYesAfterRewarded(bool _value) { OnYesAfterRewarded.Invoke(_value); }

  engine::Ref<engine::CanvasGroup> noButtonCanvasGroup;
  float noButtonDelay = 1.0f;  // seconds, unscaled
  engine::Event<> OnNo;
  engine::Event<> OnYesBeforeRewarded;
  ClickAfterRewardedEvent OnYesAfterRewarded;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RevealNoButton();
  void StopReveal();

  engine::Tween delayedReveal;
  engine::Tween fade;
};

}  // namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons
