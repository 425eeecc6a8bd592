#pragma once
// What an advertisement backend (a mediation SDK adapter) must do for the SDK layer. Every callback runs
// once, on the main thread. A backend also reports each interstitial shown and each rewarded video
// validated, with its revenue data, to the internal analytics manager.
#include <functional>

#include "Velkor/Internal/Configuration/GameInfos.h"
#include "engine/core/Ref.h"

namespace Velkor::Internal::Advertisement {

using ShownCallback = std::function<void(bool)>;
using DoneCallback = std::function<void()>;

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
