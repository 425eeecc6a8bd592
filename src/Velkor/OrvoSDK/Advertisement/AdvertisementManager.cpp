/*
 * Puts a banner backdrop behind the backend's banner and passes the other advertisement calls
 * straight to the internal manager. Awake builds the hidden backdrop from a template. A banner
 * request then passes through two callbacks: a coroutine waits until the backend is initialized,
 * and the backend reports that the banner is shown. Only after that second callback does the
 * backdrop become visible. The displayed flag and the two references are the state these steps
 * share, and the references may be empty, so each use checks them.
 */
#include "Velkor/OrvoSDK/Advertisement/AdvertisementManager.h"

#include <string>

#include "Velkor/Internal/Advertisement/AdvertisementManager.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velkor::OrvoSDK::Advertisement {
namespace {

Internal::InternalAdvertisementManager& InternalManager() { return Internal::VelkorInternal::Advertisement(); }

// The callback is taken by value so that it lives in the coroutine's own frame. A reference would
// dangle once WaitUntilInitialized has returned and the routine is still waiting.
engine::Routine WaitThenRun(DoneCallback onDone) {
  co_await engine::WaitUntil{[] { return InternalManager().IsSdkInitialized(); }};
  if (onDone) onDone();
}

}  // namespace

void AdvertisementManager::Describe(engine::TypeBuilder<AdvertisementManager>& type) {
  type.Name("Velkor.OrvoSDK.Advertisement.AdvertisementManager");
  type.Field("_bannerDisplayed", &AdvertisementManager::_bannerDisplayed).Private();
}

void AdvertisementManager::Awake() {
  const auto* backdropTemplate = engine::Resources::Load<engine::SceneObject>(c_bannerTemplate);
  if (!backdropTemplate) {
    engine::Log::Error(std::string("Advertisement: no template \"") + c_bannerTemplate +
                       "\"; banners are shown without a backdrop",
                       this);
    return;
  }
  engine::SceneObject* backdrop = engine::Instantiate(*backdropTemplate);
  engine::Image* image = backdrop->GetComponentInChildren<engine::Image>(true);
  if (!image) {
    engine::Log::Error(std::string("Advertisement: the template \"") + c_bannerTemplate +
                       "\" has no image; banners are shown without a backdrop",
                       this);
    // The copy is removed before returning, so no unused object stays in the scene. Both
    // references are still empty here, and they are only ever set together.
    engine::Object::DestroyImmediate(backdrop);
    return;
  }
  backdrop->DontDestroyOnLoad();
  // The height is applied only when the image sits on a RectTransform; with another transform the
  // template's size stays.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&image->GetTransform())) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                    static_cast<float>(Internal::VelkorInternal::ConfigurationConstants().BannerHeight));
  }
  // Hidden to agree with _bannerDisplayed, which starts false. SetBannerDisplayed ignores an
  // unchanged value, so a backdrop left visible here would not be hidden by a first HideBanner.
  backdrop->SetActive(false);
  m_bannerBackground = backdrop;
  m_bannerBackroundImage = image;
}

void AdvertisementManager::Initialize() { InternalManager().Initialize(); }

engine::RoutineHandle AdvertisementManager::WaitUntilInitialized(DoneCallback onDone) {
  return StartRoutine(WaitThenRun(std::move(onDone)));
}

void AdvertisementManager::RequestBanner(DoneCallback onShown) {
  WaitUntilInitialized([onShown = std::move(onShown)] { InternalManager().ShowBanner(onShown); });
}

void AdvertisementManager::ShowBanner(DoneCallback onDone) {
  // The caller's callback runs before the flag changes, so code in it that reads BannerDisplayed
  // still sees the earlier value.
  RequestBanner([this, onDone = std::move(onDone)] {
    if (onDone) onDone();
    SetBannerDisplayed(true);
  });
}

void AdvertisementManager::ShowBanner(const engine::Color& bannerColor, DoneCallback onDone) {
  RequestBanner([this, bannerColor, onDone = std::move(onDone)] {
    if (onDone) onDone();
    // Coloured before it is activated, so a hidden backdrop does not appear in its old colour. The
    // colour stays for later calls to the overload without a colour.
    if (engine::Image* image = m_bannerBackroundImage.Get()) image->SetColor(bannerColor);
    SetBannerDisplayed(true);
  });
}

void AdvertisementManager::HideBanner() {
  // No callback is passed: the backdrop is hidden in this same call, without waiting for the
  // backend to report.
  InternalManager().HideBanner(nullptr);
  SetBannerDisplayed(false);
}

void AdvertisementManager::ShowInterstitial(ShownCallback onDone) { InternalManager().ShowInterstitial(std::move(onDone)); }

void AdvertisementManager::ShowRewardedVideo(ShownCallback rewardedFinished) {
  InternalManager().ShowRewardedVideo(std::move(rewardedFinished));
}

bool AdvertisementManager::IsInterstitialAvailable() { return InternalManager().IsInterstitialAvailable(); }

bool AdvertisementManager::IsRewardedVideoAvailable() { return InternalManager().IsRewardedVideoAvailable(); }

Internal::Advertisement::Availability AdvertisementManager::PollAvailability(bool interstitialAnnounced) {
  return InternalManager().PollAvailability(interstitialAnnounced);
}

void AdvertisementManager::ShowTestSuite() { InternalManager().ShowTestSuite(); }

void AdvertisementManager::SetBannerDisplayed(bool displayed) {
  if (displayed == _bannerDisplayed) return;
  // The flag changes even when there is no backdrop, so BannerDisplayed still tells whether a
  // banner is up.
  _bannerDisplayed = displayed;
  if (engine::SceneObject* backdrop = m_bannerBackground.Get()) backdrop->SetActive(displayed);
}

}  // namespace Velkor::OrvoSDK::Advertisement
