/*
 * Imitates advertisements with local screens, so game flows can run without a mediation SDK. Both
 * full-screen kinds go through ShowPreview, which clones a template, starts its timer and waits
 * for the screen's closed event to answer the caller. Banner requests only switch the SDK's banner
 * display state and answer at once.
 */
#include "Velkor/Internal/Advertisement/DebugAdvertisementManager.h"

#include <memory>

#include "Velkor/OrvoSDK/Advertisement/AdvertisementManager.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"

namespace Velkor::Internal::Advertisement {
namespace {

// Does nothing when the SDK has no advertisement manager, yet the banner methods still call back.
void SetBannerDisplayed(bool displayed) {
  if (auto* manager = OrvoSDK::VelkorSDK::Advertisement()) manager->SetBannerDisplayed(displayed);
}

}  // namespace

// Ready as soon as this returns, since there is no SDK start to wait for.
void DebugAdvertisementManager::Initialize() {
  SetIsInitialized(true);
  engine::Log::Info("Debug advertisement manager in use, nothing to initialize");
}

// Shared by both full-screen kinds, which differ only in timer and type. The caller is answered
// once, either at once with false when the template is missing or later with the result given by
// the screen.
void DebugAdvertisementManager::ShowPreview(float timer, DebugAds::DebugInterstitial::InterstitialDebugType type,
                                            ShownCallback onClosed) {
  const auto* preview = engine::Resources::Load<DebugAds::DebugInterstitial>(DebugAds::DebugInterstitial::c_templateName);
  if (!preview) {
    engine::Log::Error(std::string("Debug advertisement: no template \"") + DebugAds::DebugInterstitial::c_templateName +
                       "\" with a DebugInterstitial; nothing shown");
    if (onClosed) onClosed(false);
    return;
  }
  // The loaded template is const and stays untouched; each request works on its own copy, which is
  // destroyed when it closes.
  DebugAds::DebugInterstitial* screen = engine::Instantiate(*preview);
  screen->Initialize(timer, type);
  // One answer only: the listener goes, then the screen.
  auto handle = std::make_shared<engine::ListenerHandle>();
  *handle = screen->OnInterstitialClosed.AddListener(
      [screen, handle, onClosed = std::move(onClosed)](bool result) {
        const ShownCallback done = onClosed;  // this listener is gone once removed
        // The handle is held through a shared pointer because AddListener returns it only after
        // the lambda is built; the lambda's copy of the pointer sees the value assigned
        // afterwards.
        screen->OnInterstitialClosed.RemoveListener(*handle);
        engine::Object::Destroy(&screen->GetSceneObject());
        // The caller runs last, after the listener is removed and the destruction of the screen is
        // requested, so it may ask for another preview from here.
        if (done) done(result);
      },
      screen);
}

void DebugAdvertisementManager::ShowInterstitial(ShownCallback onShown) {
  ShowPreview(c_interstitialTimer, DebugAds::DebugInterstitial::InterstitialDebugType::Interstitial, std::move(onShown));
}

void DebugAdvertisementManager::ShowRewardedVideo(ShownCallback onRewardedFinished) {
  ShowPreview(c_rewardedTimer, DebugAds::DebugInterstitial::InterstitialDebugType::RewardedVideo,
              std::move(onRewardedFinished));
}

void DebugAdvertisementManager::ShowBanner(DoneCallback onShown) {
  SetBannerDisplayed(true);
  if (onShown) onShown();
}

void DebugAdvertisementManager::HideBanner(DoneCallback onHidden) {
  SetBannerDisplayed(false);
  if (onHidden) onHidden();
}

void DebugAdvertisementManager::ShowTestSuite() { engine::Log::Warning("Editor cannot show mediation test"); }

void DebugAdvertisementManager::RefreshUserConsent(bool) {
  engine::Log::Warning("Mediation GDPR updated, re-fetching Banners/Inters/Rewarded!");
}

}  // namespace Velkor::Internal::Advertisement
