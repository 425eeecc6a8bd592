#pragma once
// The advertisement backend of this build: an adapter over the engine's debug advertisement network.
// Each operation maps to one call of the network; the network's interstitial and rewarded impressions
// are reported to the SDK analytics (banner impressions are reported by the internal manager).
#include <memory>

#include "Velkor/Internal/Advertisement/AdvertisementBase.h"

namespace engine {
class AdMediationSdk;
}

namespace Velkor::Internal::Advertisement {

class DebugAdNetworkAdvertisement : public AdvertisementBase {
 public:
  static constexpr const char* c_placement = "default";

  // Listens to the network's impressions and starts it; ready once the network says so.
  void Initialize() override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(ShownCallback onShown) override;
  bool IsRewardedVideoAvailable() override;
  // Both from the one network, found once.
  Availability PollAvailability(bool interstitialAnnounced) override;
  void ShowRewardedVideo(ShownCallback onRewardedFinished) override;
  // onShown only when the network shows the banner.
  void ShowBanner(DoneCallback onShown) override;
  void HideBanner(DoneCallback onHidden) override;
  void ShowTestSuite() override;
  void RefreshUserConsent(bool result) override;

 private:
  static engine::AdMediationSdk& Network();

  // The network's callbacks may come after this adapter is gone (a test's reset): they check the token.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  bool m_listening = false;
};

}  // namespace Velkor::Internal::Advertisement
