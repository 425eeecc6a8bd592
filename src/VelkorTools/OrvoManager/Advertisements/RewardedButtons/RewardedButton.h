#pragma once
// RewardedButton: a button that offers a rewarded video. While enabled it follows the advertisement
// facade's availability and counts as an offer each time it is enabled; a click raises the before-event
// and, only when a video is available, plays it and raises the after-event with whether the reward was
// earned.
#include <string>

#include "VelkorTools/OrvoManager/Advertisement.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons {

// Raised with whether the reward was earned; designers bind it in the scene.
using ClickAfterRewardedEvent = engine::Event<bool>;

class RewardedButton : public engine::Component {
 public:
  RewardedButton();
  static void Describe(engine::TypeBuilder<RewardedButton>& type);

  // Bound to the button's click.
  virtual void OnClick();
  // Show the two looks, for testing them.
  void DebugOnRewardedVideoAvailable() { OnRewardedVideoAvailable(); }
  void DebugOnRewardedVideoNotAvailable() { OnRewardedVideoNotAvailable(); }

  std::string rewardedPlacement = Advertisement::c_undefinedPlacement;
  engine::Event<> OnClickBeforeRewarded;
  ClickAfterRewardedEvent OnClickAfterRewarded;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnRewardedVideoAvailable() = 0;
  virtual void OnRewardedVideoNotAvailable() = 0;

 private:
  // The facade's events call these, which call the looks.
  void HandleVideoAvailable() { OnRewardedVideoAvailable(); }
  void HandleVideoNotAvailable() { OnRewardedVideoNotAvailable(); }

  engine::Ref<Advertisement> subscribed;  // the facade listened to while enabled
};

}  // namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons
