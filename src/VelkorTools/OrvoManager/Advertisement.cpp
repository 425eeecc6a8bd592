/*
 * Stands between the game and the SDK's advertisement manager. A show request checks the announced
 * state, and for interstitials the pacing, then gives the SDK a completion that answers the
 * caller. Update turns the requested banner state and the polled availability into edge events,
 * then may start an interstitial for an idle player through the same path as a manual one.
 * Interstitials and rewarded videos share lastAdsAt, so either delays the next paced interstitial.
 * Initialize must run first for touches to count as activity and for the banner chain to start.
 */
#include "VelkorTools/OrvoManager/Advertisement.h"

#include <cmath>
#include <memory>

#include "Velkor/Internal/VelkorInternal.h"
#include "Velkor/OrvoSDK/Advertisement/AdvertisementManager.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/EasyRemoteConfigs/RemoteConfigAttribute.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "VelkorTools/OrvoManager/Analytics.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace VelkorTools::OrvoManager {
namespace {

using SdkAdvertisement = Velkor::OrvoSDK::Advertisement::AdvertisementManager;

// The SDK's manager; the facade expects the SDK root, and without one it shows nothing.
SdkAdvertisement* Sdk() { return Velkor::OrvoSDK::VelkorSDK::Advertisement(); }

// A caller's callback, run at most once by whichever comes first: the completion or the backdrop's close.
template <class Callback>
std::shared_ptr<Callback> Pending(Callback callback) {
  // The completion and the backdrop hold the same slot, so emptying it through one disarms the
  // other.
  return std::make_shared<Callback>(std::move(callback));
}

template <class Callback, class... Args>
void RunPending(const std::shared_ptr<Callback>& pending, Args... args) {
  // Empty when the caller passed no callback or when the other side has already run it.
  if (!*pending) return;
  // Moved out and the slot cleared before the call, so a callback that leads back here cannot run
  // twice.
  const Callback callback = std::move(*pending);
  *pending = nullptr;
  callback(args...);
}

// The callback is taken by value because it has to live in the routine until the wait ends.
engine::Routine CallAfter(float delay, std::function<void()> callback) {
  co_await engine::WaitSeconds{delay};
  if (callback) callback();
}

}  // namespace

void Advertisement::Describe(engine::TypeBuilder<Advertisement>& type) {
  using EasyRemoteConfigs::RemoteConfigAttribute;
  type.Name("VelkorTools.OrvoManager.Advertisement");
  type.Field("showBannerAtStart", &Advertisement::showBannerAtStart).Private().Serialized();
  type.Field("showBannerAtStartDelay", &Advertisement::showBannerAtStartDelay).Private().Serialized();
  type.Field("showBannerRetryEvery", &Advertisement::showBannerRetryEvery).Private().Serialized();
  type.Field("showBannerRetryMax", &Advertisement::showBannerRetryMax).Private().Serialized();
  type.Field("sendEvent", &Advertisement::sendEvent).Private().Serialized();
  type.Field("displayBackgroundForAds", &Advertisement::displayBackgroundForAds).Private().Serialized();
  type.StaticField("showAdsEvery", &Advertisement::showAdsEvery)
      .With(std::make_shared<RemoteConfigAttribute>("InterEvery", "Minimal time before interstitial"));
  type.StaticField("autoAdsEnable", &Advertisement::autoAdsEnable)
      .With(std::make_shared<RemoteConfigAttribute>("AutoAds", "Enable auto ads"));
  type.StaticField("autoAdsEvery", &Advertisement::autoAdsEvery)
      .With(std::make_shared<RemoteConfigAttribute>("AutoAdsEvery", "Minimal afk time before an auto ads start"));
  type.StaticField("autoAdsForceNoSleep", &Advertisement::autoAdsForceNoSleep)
      .With(std::make_shared<RemoteConfigAttribute>("AutoAdsForce", "Force no sleep when auto ads are enabled"));
  type.Method("Initialize", &Advertisement::Initialize);
  type.Method("ShowBanner", &Advertisement::ShowBanner).Params({"_force"});
  type.Method("HideBanner", &Advertisement::HideBanner);
}

void Advertisement::ResetStaticStateForTests() {
  Singleton<Advertisement>::ResetStaticStateForTests();
  showAdsEvery = 30;
  autoAdsEnable = true;
  autoAdsEvery = 30;
  autoAdsForceNoSleep = true;
}

int64_t Advertisement::AdsTime() { return static_cast<int64_t>(std::floor(engine::Time::UtcNowSeconds())); }

void Advertisement::AdsManagerDebug(const std::string& _value) const {
  if (debugEnableLog) engine::Log::Info("[EasyOrvoAdvertisement] " + _value);
}

void Advertisement::SendEvent(const std::string& name) const {
  if (sendEvent) Analytics::CustomEvent(name);
}

void Advertisement::Awake() {
  Singleton<Advertisement>::Awake();
  const auto* settings = Core::BuildHelpers::BuildSetting::Instance();
  if (!settings) {
    // Treated as a build type outside the known ones: the debug flags stay as they are.
    engine::Log::Error("Advertisement: no build settings asset; the build type is unknown", this);
    return;
  }
  switch (settings->BuildType()) {
    case ::BuildTypes::Development:
      debugEnableLog = true;
      debugNoAds = false;
      break;
    case ::BuildTypes::UA:
      debugEnableLog = false;
      // From here on banner requests are dropped, interstitials call back at once and rewarded
      // videos report true without being shown.
      debugNoAds = true;
      break;
    case ::BuildTypes::SoftLaunch:
    case ::BuildTypes::Launch:
      debugEnableLog = false;
      debugNoAds = false;
      break;
    default:
      break;
  }
}

void Advertisement::OnDestroy() {
  Singleton<Advertisement>::OnDestroy();
  // This lookup may come back empty, and then there is no listener to remove.
  if (TouchInput::TouchManager* touches = TouchInput::TouchInputHandler::FindTouchManager()) {
    touches->OnTouchDown.RemoveListener(this, &Advertisement::OnTouchDown);
  }
}

void Advertisement::Initialize() {
  // Stays empty when the setting is off, which is why the show methods test the backdrop before
  // using it.
  if (displayBackgroundForAds) loadingAdsBackground = GetComponentInChildren<Advertisements::LoadingAdsBackground>(true);
  TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown.AddListener(this, &Advertisement::OnTouchDown);
  // Pacing starts as if an advertisement had just ended, so unforced interstitials are held back
  // at first.
  lastAdsAt = AdsTime();
  if (showBannerAtStart) StartRoutine(BannerChain());
}

engine::Routine Advertisement::BannerChain() {
  co_await engine::WaitSeconds{showBannerAtStartDelay};
  ShowBanner(false);
  float further = 0.0f;
  // The bound is tested after each request, so at least one follows the first. With
  // showBannerRetryMax 2, further reaches 1, 2 and 3, giving three requests; the default infinity
  // never ends the loop. Requests made while the banner is announced return early, and one made
  // after HideBanner brings it back.
  do {
    co_await engine::WaitSeconds{showBannerRetryEvery};
    ShowBanner(false);
    further += 1.0f;
  } while (further <= showBannerRetryMax);
}

void Advertisement::ShowBanner(bool _force) {
  if (debugNoAds || (isBannerDisplayed && !_force)) return;
  AdsManagerDebug("[Banner] Show");
  if (!_force) SendEvent("AdsEstimation:Banner:Show");
  if (SdkAdvertisement* sdk = Sdk()) sdk->ShowBanner(nullptr);
  // Only the requested state is recorded; UpdateBannerEdge later compares it with the announced
  // one and tells the listeners and the safe areas.
  bIsBannerDisplayed = true;
}

void Advertisement::HideBanner() {
  if (debugNoAds || !isBannerDisplayed) return;
  AdsManagerDebug("[Banner] Hide");
  SendEvent("AdsEstimation:Banner:Hide");
  if (SdkAdvertisement* sdk = Sdk()) sdk->HideBanner();
  bIsBannerDisplayed = false;
}

// The shorter overloads lead to the full one unforced, so the pacing applies to them.
void Advertisement::ShowInterstitial(std::function<void()> _callback) {
  ShowInterstitial(c_undefinedPlacement, std::move(_callback));
}

void Advertisement::ShowInterstitial(const std::string& _placement, std::function<void()> _callback) {
  ShowInterstitial(false, _placement, std::move(_callback));
}

void Advertisement::ShowInterstitial(bool _force, const std::string& _placement, std::function<void()> _callback) {
  SdkAdvertisement* sdk = Sdk();
  // Every refusal still runs the callback, so the caller's flow goes on. The gap must be exceeded,
  // not just reached: with lastAdsAt 1000 and showAdsEvery 30, second 1030 is refused and 1031 is
  // allowed.
  if (debugNoAds || !isInterstitialAvailable || !sdk || (!_force && lastAdsAt + showAdsEvery >= AdsTime())) {
    if (_callback) _callback();
    return;
  }
  AdsManagerDebug("[Interstitial] Show -> PLACEMENT " + _placement);
  SendEvent("AdsEstimation:Interstitial:Show");
  // Each step is reported as a total and again per placement; a placement "Shop" gives
  // "AdsEstimation:Interstitial:Placement:Shop:Show".
  SendEvent("AdsEstimation:Interstitial:Placement:" + _placement + ":Show");
  auto pending = Pending(std::move(_callback));
  // The completion may arrive after this component is gone. The reference then yields null, and
  // the caller is still answered while pacing and events are skipped.
  const engine::Ref<Advertisement> self(this);
  sdk->ShowInterstitial([self, pending, _placement](bool) {
    Advertisement* facade = self.Get();
    if (!facade) return RunPending(pending);
    facade->AdsManagerDebug("[Interstitial] Completed -> PLACEMENT " + _placement);
    // The gap counts from the end of the advertisement, and is stored first so that listeners and
    // the caller already see it.
    facade->lastAdsAt = AdsTime();
    facade->OnInterstitialHide.Invoke();
    RunPending(pending);
    if (auto* backdrop = facade->loadingAdsBackground.Get()) backdrop->Deactivate();
    facade->SendEvent("AdsEstimation:Interstitial:Completed");
    facade->SendEvent("AdsEstimation:Interstitial:Placement:" + _placement + ":Completed");
  });
  // Closing the backdrop also releases the caller. A completion arriving afterwards still restarts
  // the pacing and raises the hide event, but does not call the caller again.
  if (auto* backdrop = loadingAdsBackground.Get()) backdrop->Activate([pending] { RunPending(pending); });
  OnInterstitialShow.Invoke();
}

// Only reports that the offer was made; it neither asks the SDK for anything nor changes any
// state.
void Advertisement::ProposeRewardedVideo(const std::string& _placement) {
  AdsManagerDebug("[Rewarded] Propose -> PLACEMENT " + _placement);
  SendEvent("AdsEstimation:Rewarded:Propose");
  SendEvent("AdsEstimation:Rewarded:Placement:" + _placement + ":Propose");
}

void Advertisement::ShowRewardedVideo(std::function<void(bool)> _callback) {
  ShowRewardedVideo(c_undefinedPlacement, std::move(_callback));
}

void Advertisement::ShowRewardedVideo(const std::string& _placement, std::function<void(bool)> _callback) {
  // With advertisements switched off the reward is granted at once, whereas a missing SDK or an
  // unavailable video below answers false.
  if (debugNoAds) {
    if (_callback) _callback(true);
    return;
  }
  SdkAdvertisement* sdk = Sdk();
  if (!isRewardedVideoAvailable || !sdk) {
    if (_callback) _callback(false);
    return;
  }
  AdsManagerDebug("[Rewarded] Show -> PLACEMENT " + _placement);
  SendEvent("AdsEstimation:Rewarded:Show");
  SendEvent("AdsEstimation:Rewarded:Placement:" + _placement + ":Show");
  auto pending = Pending(std::move(_callback));
  const engine::Ref<Advertisement> self(this);
  sdk->ShowRewardedVideo([self, pending, _placement](bool rewarded) {
    Advertisement* facade = self.Get();
    if (!facade) return RunPending(pending, rewarded);
    const std::string outcome = rewarded ? "Completed" : "Cancelled";
    facade->AdsManagerDebug("[Rewarded] " + outcome + " -> PLACEMENT " + _placement);
    // A rewarded video restarts the interstitial pacing too, even when it was cancelled.
    facade->lastAdsAt = AdsTime();
    facade->OnRewardedHide.Invoke();
    // Answered before the backdrop goes down, so if its close callback runs then, its false finds
    // an empty slot and cannot replace the real result.
    RunPending(pending, rewarded);
    if (auto* backdrop = facade->loadingAdsBackground.Get()) backdrop->Deactivate();
    facade->SendEvent("AdsEstimation:Rewarded:" + outcome);
    facade->SendEvent("AdsEstimation:Rewarded:Placement:" + _placement + ":" + outcome);
  });
  // Closing the backdrop before the completion counts as not earned, and the first answer is
  // final.
  if (auto* backdrop = loadingAdsBackground.Get()) backdrop->Activate([pending] { RunPending(pending, false); });
  OnRewardedShow.Invoke();
}

void Advertisement::SetAutoAds(bool _value, const std::string& _placement) {
  autoAdsPlacement = _placement;
  autoAds = _value;
  if (!_value) {
    // Done without looking at autoAdsForceNoSleep, so the system setting returns even if that
    // value has changed since automatic advertisements were turned on.
    engine::Screen::SetSleepTimeout(engine::Screen::c_systemSetting);
    return;
  }
  // Idling counts from here, so earlier inactivity does not trigger an advertisement straight
  // away.
  autoAdsLastInteraction = engine::Time::GameTime();
  if (autoAdsForceNoSleep) engine::Screen::SetSleepTimeout(engine::Screen::c_neverSleep);
}

engine::RoutineHandle Advertisement::DelayedCall(float _delay, std::function<void()> _callback) {
  return StartRoutine(CallAfter(_delay, std::move(_callback)));
}

void Advertisement::OnTouchDown(const TouchInput::FingerTouch&) { autoAdsLastInteraction = engine::Time::GameTime(); }

void Advertisement::OnApplicationFocus(bool focused) {
  // Returning to the game counts as activity, so time spent away is not taken for idling.
  if (focused) autoAdsLastInteraction = engine::Time::GameTime();
}

// Availability is polled before the automatic start, which therefore decides on this frame's
// answer.
void Advertisement::Update() {
  UpdateBannerEdge();
  UpdateAvailability();
  StartAutomaticInterstitial();
}

void Advertisement::UpdateBannerEdge() {
  if (bIsBannerDisplayed == isBannerDisplayed) return;
  // Updated before the events, so listeners already read the new state.
  isBannerDisplayed = bIsBannerDisplayed;
  float height = 0.0f;
  if (isBannerDisplayed) {
    AdsManagerDebug("[Banner] Shown");
    OnBannerDisplayed.Invoke();
    height = static_cast<float>(Velkor::Internal::VelkorInternal::ConfigurationConstants().BannerHeight);
  } else {
    AdsManagerDebug("[Banner] Hidden");
    OnBannerNotDisplayed.Invoke();
  }
  // Sent on both edges, with 0 after hiding, so the safe areas take the space back.
  Menus::Utils::SafeArea::AdsHeightChanged(height);
}

void Advertisement::AnnounceAvailability(bool polled, bool& announced, const char* prefix, engine::Event<>& onAvailable,
                                         engine::Event<>& onNotAvailable) {
  // A reference to the announced member: writing it first shows listeners the new state and keeps
  // the same edge from being raised again next frame.
  announced = polled;
  AdsManagerDebug(std::string(prefix) + (announced ? " Available" : " Not Available"));
  (announced ? onAvailable : onNotAvailable).Invoke();
}

void Advertisement::UpdateAvailability() {
  // One trip through the SDK's layers for both; the interstitial's change is announced before the
  // rewarded video is asked about, since its listeners may change that answer.
  SdkAdvertisement* sdk = Sdk();
  const Velkor::Internal::Advertisement::Availability now =
      sdk ? sdk->PollAvailability(isInterstitialAvailable) : Velkor::Internal::Advertisement::Availability{};
  bIsInterstitialAvailable = now.interstitial;
  if (bIsInterstitialAvailable != isInterstitialAvailable) {
    AnnounceAvailability(bIsInterstitialAvailable, isInterstitialAvailable, "[Interstitial]", OnInterstitialAvailable,
                         OnInterstitialNotAvailable);
  }
  if (now.rewardedVideo) {
    bIsRewardedVideoAvailable = *now.rewardedVideo;
  } else {
    // Fetched again because interstitial listeners may have run since the first lookup.
    sdk = Sdk();
    bIsRewardedVideoAvailable = sdk && sdk->IsRewardedVideoAvailable();
  }
  if (bIsRewardedVideoAvailable != isRewardedVideoAvailable) {
    AnnounceAvailability(bIsRewardedVideoAvailable, isRewardedVideoAvailable, "[Rewarded]", OnRewardedVideoAvailable,
                         OnRewardedVideoNotAvailable);
  }
}

void Advertisement::StartAutomaticInterstitial() {
  // Both the remote switch and the game's own must be on, and autoAdsDisplayed blocks a second
  // start while one is pending.
  if (!autoAdsEnable || !autoAds || autoAdsDisplayed || !isInterstitialAvailable) return;
  if (!(engine::Time::GameTime() > autoAdsLastInteraction + static_cast<float>(autoAdsEvery))) return;
  // The pacing is checked here because the forced call below skips it; without this line idle
  // players would get interstitials regardless of showAdsEvery.
  if (!(lastAdsAt + showAdsEvery < AdsTime())) return;
  // Set before the call, since ShowInterstitial may run the callback at once. Setting it
  // afterwards would undo the callback's reset and block later automatic starts.
  autoAdsDisplayed = true;
  const engine::Ref<Advertisement> self(this);
  ShowInterstitial(true, autoAdsPlacement, [self] {
    if (Advertisement* facade = self.Get()) {
      facade->autoAdsDisplayed = false;
      // The next automatic interstitial needs a full new idle period, counted from the end of this
      // one.
      facade->autoAdsLastInteraction = engine::Time::GameTime();
    }
  });
}

}  // namespace VelkorTools::OrvoManager
