#pragma once
// The preview backend: advertisements faked on screen. Always ready; an interstitial or rewarded video is
// the "Debug/DebugInterstitial" screen, closable after 3 s or 7 s; the banner is the SDK's backdrop alone.
#include "Velkor/Internal/Advertisement/AdvertisementBase.h"
#include "Velkor/Internal/DebugAds/DebugInterstitial.h"

namespace Velkor::Internal::Advertisement {

class DebugAdvertisementManager : public AdvertisementBase {
 public:
  static constexpr float c_interstitialTimer = 3.0f;
  static constexpr float c_rewardedTimer = 7.0f;

  void Initialize() override;
  bool IsInterstitialAvailable() override { return true; }
  // Without the template: an error, and onShown(false) at once.
  void ShowInterstitial(ShownCallback onShown) override;
  bool IsRewardedVideoAvailable() override { return true; }
  void ShowRewardedVideo(ShownCallback onRewardedFinished) override;
  void ShowBanner(DoneCallback onShown) override;
  void HideBanner(DoneCallback onHidden) override;
  void ShowTestSuite() override;
  void RefreshUserConsent(bool result) override;

 private:
  static void ShowPreview(float timer, DebugAds::DebugInterstitial::InterstitialDebugType type, ShownCallback onClosed);
};

}  // namespace Velkor::Internal::Advertisement
