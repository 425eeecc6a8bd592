/*
 * Keeps a rewarded button in step with the Advertisement facade. OnEnable picks the look, reports
 * the placement as offered and subscribes; OnDisable unsubscribes. OnClick asks the facade for the
 * video and passes its result on to the after-event. A derived class supplies the two looks, and
 * must call the base OnEnable and OnDisable when it overrides them, or the look stops following
 * the facade.
 */
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/RewardedButton.h"

namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons {

RewardedButton::RewardedButton() { SetFrameCallbacks(0); }

void RewardedButton::Describe(engine::TypeBuilder<RewardedButton>& type) {
  type.Name("VelkorTools.OrvoManager.Advertisements.RewardedButtons.RewardedButton").Abstract();
  type.Field("rewardedPlacement", &RewardedButton::rewardedPlacement).Private().Serialized();
  type.Field("OnClickBeforeRewarded", &RewardedButton::OnClickBeforeRewarded);
  type.Field("OnClickAfterRewarded", &RewardedButton::OnClickAfterRewarded);
  type.Method("OnClick", &RewardedButton::OnClick);
  type.Method("DebugOnRewardedVideoAvailable", &RewardedButton::DebugOnRewardedVideoAvailable);
  type.Method("DebugOnRewardedVideoNotAvailable", &RewardedButton::DebugOnRewardedVideoNotAvailable);
}

void RewardedButton::OnEnable() {
  // A scene without the facade (a test screen) shows the not-available looks and offers nothing.
  Advertisement* advertisement = Advertisement::InstanceIfAlive();
  // The present state is read directly, because the listeners added below hear only what is raised
  // after this point.
  if (advertisement && advertisement->IsRewardedVideoAvailable()) {
    OnRewardedVideoAvailable();
  } else {
    OnRewardedVideoNotAvailable();
  }
  if (!advertisement) return;
  advertisement->ProposeRewardedVideo(rewardedPlacement);
  advertisement->OnRewardedVideoAvailable.AddListener(this, &RewardedButton::HandleVideoAvailable);
  advertisement->OnRewardedVideoNotAvailable.AddListener(this, &RewardedButton::HandleVideoNotAvailable);
  // Remembers which facade holds the listeners, so OnDisable removes them from that one without
  // looking up the instance again.
  subscribed = advertisement;
}

void RewardedButton::OnDisable() {
  if (Advertisement* advertisement = subscribed.Get()) {
    advertisement->OnRewardedVideoAvailable.RemoveListener(this, &RewardedButton::HandleVideoAvailable);
    advertisement->OnRewardedVideoNotAvailable.RemoveListener(this, &RewardedButton::HandleVideoNotAvailable);
  }
  subscribed.Reset();
}

void RewardedButton::OnClick() {
  OnClickBeforeRewarded.Invoke();
  Advertisement* advertisement = Advertisement::InstanceIfAlive();
  // Checked after the before-event, so a listener of that event cannot take it as a sign that a
  // video will play.
  if (!advertisement || !advertisement->IsRewardedVideoAvailable()) return;
  const engine::Ref<RewardedButton> self(this);
  advertisement->ShowRewardedVideo(rewardedPlacement, [self](bool rewarded) {
    if (RewardedButton* button = self.Get()) button->OnClickAfterRewarded.Invoke(rewarded);
  });
}

}  // namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons
