#pragma once
// The SDK's public advertisement manager, on the SDK root: what the advertisement facade calls. It owns
// the banner backdrop (the "BannerBackground" template, BannerHeight pixels high, kept across scene loads)
// and waits for the backend to be ready before asking for a banner.
#include "Velkor/Internal/Advertisement/AdvertisementBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Velkor::OrvoSDK::Advertisement {

using Internal::Advertisement::DoneCallback;
using Internal::Advertisement::ShownCallback;

class AdvertisementManager : public engine::Component {
 public:
  static constexpr const char* c_bannerTemplate = "BannerBackground";
  static void Describe(engine::TypeBuilder<AdvertisementManager>& type);
  AdvertisementManager() { SetFrameCallbacks(0); }

  void Initialize();
  // Runs onDone once the backend is ready: at once when it is, else on the first frame it is.
  engine::RoutineHandle WaitUntilInitialized(DoneCallback onDone);
  // Once the backend is ready, asks for the banner; when it is shown, onDone and the backdrop.
  void ShowBanner(DoneCallback onDone);
  // The same, and the backdrop takes the colour once the banner is shown.
  void ShowBanner(const engine::Color& bannerColor, DoneCallback onDone);
  void HideBanner();
  void ShowInterstitial(ShownCallback onDone);
  void ShowRewardedVideo(ShownCallback rewardedFinished);
  bool IsInterstitialAvailable();
  bool IsRewardedVideoAvailable();
  // Both in one trip to the backend (see Internal::Advertisement::AdvertisementBase::PollAvailability).
  Internal::Advertisement::Availability PollAvailability(bool interstitialAnnounced);
  void ShowTestSuite();

  bool BannerDisplayed() const { return _bannerDisplayed; }
  // A change shows or hides the backdrop; the same value does nothing.
  void SetBannerDisplayed(bool displayed);

  engine::SceneObject* BannerBackground() const { return m_bannerBackground.Get(); }
  engine::Image* BannerBackroundImage() const { return m_bannerBackroundImage.Get(); }

 protected:
  // Builds the backdrop, hidden. Without the template or its image: an error and no backdrop (banners
  // are still asked for).
  void Awake() override;

 private:
  void RequestBanner(DoneCallback onShown);

  bool _bannerDisplayed = false;
  engine::Ref<engine::SceneObject> m_bannerBackground;
  engine::Ref<engine::Image> m_bannerBackroundImage;
};

}  // namespace Velkor::OrvoSDK::Advertisement
