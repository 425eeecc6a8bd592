#pragma once
// The one object through which the game asks for advertisements. Over the SDK's advertisement manager
// it adds a banner requested by itself after a delay and again at an interval, interstitials paced on the
// wall clock, automatic interstitials after the player has been idle on the game clock, rewarded videos
// with their result, availability edges, a backdrop while an advertisement runs, "AdsEstimation:" design
// events, a debug log (Development builds) and the banner height that the safe areas keep free.
//
// Three clocks: UTC seconds for the gap since the last advertisement (lastAdsAt), game time for idling and
// the banner chain, and the SDK keeps its own interstitial delay on the local clock.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "VelkorTools/OrvoManager/Advertisements/LoadingAdsBackground.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::TouchInput {
struct FingerTouch;
}

namespace VelkorTools::OrvoManager {

class Advertisement : public Core::DesignPatterns::Singleton<Advertisement> {
 public:
  static constexpr const char* c_undefinedPlacement = "Undefined";

  static void Describe(engine::TypeBuilder<Advertisement>& type);

  // Hooks the facade up: backdrop, finger-downs, the wall-clock start of pacing, the banner chain.
  void Initialize();
  // Requests the banner; nothing while it is announced as displayed unless forced (a forced request
  // sends no event).
  void ShowBanner(bool _force);
  void HideBanner();
  void ShowInterstitial(std::function<void()> _callback);
  void ShowInterstitial(const std::string& _placement, std::function<void()> _callback);
  // The callback runs when the interstitial is over, or at once when none is shown. Forcing skips only
  // the wall-clock pacing.
  void ShowInterstitial(bool _force, const std::string& _placement, std::function<void()> _callback);
  void ProposeRewardedVideo(const std::string& _placement);
  void ShowRewardedVideo(std::function<void(bool)> _callback);
  // The callback receives whether the reward is earned.
  void ShowRewardedVideo(const std::string& _placement, std::function<void(bool)> _callback);
  void SetAutoAds(bool _value, const std::string& _placement);
  // Runs the callback after _delay seconds of game time, on this component.
  engine::RoutineHandle DelayedCall(float _delay, std::function<void()> _callback);
  // The current UTC time in Unix seconds.
  static int64_t AdsTime();
  void AdsManagerDebug(const std::string& _value) const;

  bool IsBannerDisplayed() const { return isBannerDisplayed; }
  bool IsInterstitialAvailable() const { return isInterstitialAvailable; }
  bool IsRewardedVideoAvailable() const { return isRewardedVideoAvailable; }
  bool DebugNoAds() const { return debugNoAds; }
  bool DebugEnableLog() const { return debugEnableLog; }
  int64_t LastAdsAt() const { return lastAdsAt; }
  Advertisements::LoadingAdsBackground* LoadingBackground() const { return loadingAdsBackground.Get(); }

  // The singleton's registration and the pacing values back to their defaults (tests only).
  static void ResetStaticStateForTests();

  // Serialized settings.
  bool showBannerAtStart = true;
  float showBannerAtStartDelay = 5.0f;  // seconds from Initialize to the first banner request
  float showBannerRetryEvery = 15.0f;   // seconds between the further requests
  float showBannerRetryMax = std::numeric_limits<float>::infinity();  // bound on the further requests
  bool sendEvent = true;
  bool displayBackgroundForAds = true;

  engine::Event<> OnBannerDisplayed, OnBannerNotDisplayed;
  engine::Event<> OnInterstitialAvailable, OnInterstitialNotAvailable, OnInterstitialShow, OnInterstitialHide;
  engine::Event<> OnRewardedVideoAvailable, OnRewardedVideoNotAvailable, OnRewardedShow, OnRewardedHide;

  // Pacing, bound to remote configuration and read at every use.
  static inline int32_t showAdsEvery = 30;         // "InterEvery": seconds between interstitials (UTC)
  static inline bool autoAdsEnable = true;         // "AutoAds"
  static inline int32_t autoAdsEvery = 30;         // "AutoAdsEvery": idle seconds (game time)
  static inline bool autoAdsForceNoSleep = true;   // "AutoAdsForce"

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Routine BannerChain();
  void UpdateBannerEdge();
  // Polls the interstitial's and the rewarded video's availability and announces each change.
  void UpdateAvailability();
  // Writes a polled availability that differs from the announced one into it and raises its edge. Called
  // only on the rare frame that has a change, so the prefix stays a literal until then.
  void AnnounceAvailability(bool polled, bool& announced, const char* prefix, engine::Event<>& onAvailable,
                            engine::Event<>& onNotAvailable);
  void StartAutomaticInterstitial();
  void OnTouchDown(const TouchInput::FingerTouch& finger);
  void SendEvent(const std::string& name) const;

  bool isBannerDisplayed = false;   // announced
  bool bIsBannerDisplayed = false;  // requested through this facade
  bool isInterstitialAvailable = false;
  bool bIsInterstitialAvailable = false;
  bool isRewardedVideoAvailable = false;
  bool bIsRewardedVideoAvailable = false;
  int64_t lastAdsAt = 0;
  engine::Ref<Advertisements::LoadingAdsBackground> loadingAdsBackground;
  bool autoAds = false;
  std::string autoAdsPlacement = "undefined";
  float autoAdsLastInteraction = 0.0f;
  bool autoAdsDisplayed = false;
  bool debugEnableLog = false;
  bool debugNoAds = false;
};

}  // namespace VelkorTools::OrvoManager
