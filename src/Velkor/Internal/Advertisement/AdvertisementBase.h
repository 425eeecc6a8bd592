#pragma once
// What an advertisement backend (a mediation SDK adapter) must do for the SDK layer. Every callback runs
// once, on the main thread. A backend also reports each interstitial shown and each rewarded video
// validated, with its revenue data, to the internal analytics manager.
#include <functional>
#include <optional>

#include "Velkor/Internal/Configuration/GameInfos.h"
#include "engine/core/Ref.h"

namespace Velkor::Internal::Advertisement {

using ShownCallback = std::function<void(bool)>;
using DoneCallback = std::function<void()>;

// Both availabilities of one frame. The rewarded video's is none when it was left unasked.
struct Availability {
  bool interstitial = false;
  std::optional<bool> rewardedVideo;
};

class AdvertisementBase {
 public:
  // Takes the settings asset of the holder and the Android record.
  AdvertisementBase();
  virtual ~AdvertisementBase() = default;

  Configuration::ConfigType ConfigurationType() const { return m_configurationType; }
  void SetConfigurationType(Configuration::ConfigType type) { m_configurationType = type; }
  Configuration::GameInfos* Configuration() const { return m_configuration.Get(); }
  // Set once the mediation SDK is ready; banner requests wait for it.
  virtual bool IsInitialized() const { return m_isInitialized; }
  void SetIsInitialized(bool initialized) { m_isInitialized = initialized; }

  // Starts the mediation SDK.
  virtual void Initialize() = 0;
  // Whether one can be shown now; asked every frame.
  virtual bool IsInterstitialAvailable() = 0;
  // onShown(whether it was shown), once it is over.
  virtual void ShowInterstitial(ShownCallback onShown) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  // The two questions above in one call, for a caller that asks both every frame and announces a change
  // of the interstitial's before it asks about the rewarded video: the rewarded question is asked here
  // only when the interstitial's answer is `interstitialAnnounced`, so every question comes in the order,
  // and as often, as when asked one by one.
  virtual Availability PollAvailability(bool interstitialAnnounced);
  // onRewardedFinished(whether the reward is earned).
  virtual void ShowRewardedVideo(ShownCallback onRewardedFinished) = 0;
  // Shows the banner at the bottom edge; onShown once it is shown.
  virtual void ShowBanner(DoneCallback onShown) = 0;
  virtual void HideBanner(DoneCallback onHidden) = 0;
  virtual void ShowTestSuite() = 0;
  virtual void RefreshUserConsent(bool result) = 0;

 private:
  Configuration::ConfigType m_configurationType = Configuration::ConfigType::Android;
  engine::Ref<Configuration::GameInfos> m_configuration;
  bool m_isInitialized = false;
};

}  // namespace Velkor::Internal::Advertisement
