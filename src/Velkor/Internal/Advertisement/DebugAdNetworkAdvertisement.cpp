/*
 * Adapts the engine's advertisement network to the backend interface. Requests go straight to the
 * network service, while impressions come back separately through a listener and are passed to the
 * SDK analytics. Both the listener and the start-up completion hold a weak reference to a token
 * owned by the adapter, so they do nothing once it is destroyed.
 */
#include "Velkor/Internal/Advertisement/DebugAdNetworkAdvertisement.h"

#include "Velkor/Internal/Analytics/AnalyticsManager.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "engine/core/Engine.h"
#include "engine/services/SdkServices.h"

namespace Velkor::Internal::Advertisement {
namespace {

// Picks the analytics report by the kind of advertisement and passes on the revenue, unit, country
// and network name of the impression.
void ReportImpression(const engine::AdImpression& impression) {
  Analytics::AnalyticsManager& analytics = VelkorInternal::Analytics();
  switch (impression.kind) {
    case engine::AdKind::Interstitial:
      analytics.InterstitialShowed(impression.revenue, impression.adUnit, impression.countryCode, impression.networkName);
      break;
    case engine::AdKind::Rewarded:
      analytics.RewardVideoValidated(impression.revenue, impression.adUnit, impression.countryCode,
                                     impression.networkName);
      break;
    case engine::AdKind::Banner:
      break;  // the internal manager reports banners once they are shown
  }
}

}  // namespace

// Looks the service up on each call, so the adapter keeps no pointer to the network.
engine::AdMediationSdk& DebugAdNetworkAdvertisement::Network() {
  return engine::Engine::Current().GetService<engine::SdkServices>().Ads();
}

void DebugAdNetworkAdvertisement::Initialize() {
  // Initialize may run more than once: without this flag each extra call would add a listener, and
  // every impression would then be reported once per listener.
  if (!m_listening) {
    m_listening = true;
    Network().ImpressionReported().AddListener([alive = std::weak_ptr<bool>(m_alive)](const engine::AdImpression& i) {
      if (!alive.expired()) ReportImpression(i);
    });
  }
  Network().Initialize([this, alive = std::weak_ptr<bool>(m_alive)] {
    // The token is tested before the captured this is used, because the network may finish
    // starting after the adapter has gone.
    if (!alive.expired()) SetIsInitialized(true);
  });
}

bool DebugAdNetworkAdvertisement::IsInterstitialAvailable() { return Network().IsReady(engine::AdKind::Interstitial); }

bool DebugAdNetworkAdvertisement::IsRewardedVideoAvailable() { return Network().IsReady(engine::AdKind::Rewarded); }

Availability DebugAdNetworkAdvertisement::PollAvailability(bool interstitialAnnounced) {
  const engine::AdMediationSdk& network = Network();
  Availability now;
  now.interstitial = network.IsReady(engine::AdKind::Interstitial);
  // If false was announced and the network now says true, the rewarded video stays unasked and its
  // answer is empty; if both are false, it is asked in the same call.
  if (now.interstitial == interstitialAnnounced) now.rewardedVideo = network.IsReady(engine::AdKind::Rewarded);
  return now;
}

void DebugAdNetworkAdvertisement::ShowInterstitial(ShownCallback onShown) {
  Network().Show(engine::AdKind::Interstitial, c_placement, std::move(onShown));
}

void DebugAdNetworkAdvertisement::ShowRewardedVideo(ShownCallback onRewardedFinished) {
  Network().Show(engine::AdKind::Rewarded, c_placement, std::move(onRewardedFinished));
}

void DebugAdNetworkAdvertisement::ShowBanner(DoneCallback onShown) {
  // The network answers with a bool but DoneCallback takes none, so a banner that was not shown
  // produces no call at all.
  Network().Show(engine::AdKind::Banner, c_placement, [onShown = std::move(onShown)](bool shown) {
    if (shown && onShown) onShown();
  });
}

void DebugAdNetworkAdvertisement::HideBanner(DoneCallback onHidden) {
  Network().HideBanner();
  // Answers within the same call, without waiting for a completion from the network.
  if (onHidden) onHidden();
}

void DebugAdNetworkAdvertisement::ShowTestSuite() { Network().ShowTestSuite(); }

void DebugAdNetworkAdvertisement::RefreshUserConsent(bool result) { Network().SetUserConsent(result); }

}  // namespace Velkor::Internal::Advertisement
