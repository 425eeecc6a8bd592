#pragma once
// The SDK layer's internal advertisement manager: forwards to the backend, holds interstitials back for
// the SDK's own delay (local clock) and reports banner impressions to the SDK analytics. Without a
// backend every query and request is answered at once (false, or the callback) with a log line.
#include <limits>
#include <memory>

#include "Velkor/Internal/Advertisement/AdvertisementBase.h"

namespace Velkor::Internal::Advertisement {

class AdvertisementManager : public AdvertisementBase {
 public:
  void SetAdvertisement(std::unique_ptr<AdvertisementBase> backend) { _advertisement = std::move(backend); }
  AdvertisementBase* Backend() const { return _advertisement.get(); }

  void Initialize() override;
  bool IsInterstitialAvailable() override;
  // Refused (onShown(false) at once, before the backend is asked) within InterstitialDelay seconds of the
  // end of the last interstitial or rewarded video.
  void ShowInterstitial(ShownCallback onShown) override;
  bool IsRewardedVideoAvailable() override;
  Availability PollAvailability(bool interstitialAnnounced) override;
  void ShowRewardedVideo(ShownCallback onRewardedFinished) override;
  void ShowBanner(DoneCallback onShown) override;
  void HideBanner(DoneCallback onHidden) override;
  void ShowTestSuite() override;
  void RefreshUserConsent(bool result) override;
  bool IsSdkInitialized() const;

  // Local seconds of the end of the last interstitial or rewarded video; the lowest value at first.
  double LastInterstitialShowed() const { return _lastInterstitialShowed; }

 private:
  static void NotPresent();
  void MarkShownNow();

  std::unique_ptr<AdvertisementBase> _advertisement;
  double _lastInterstitialShowed = std::numeric_limits<double>::lowest();
};

}  // namespace Velkor::Internal::Advertisement
