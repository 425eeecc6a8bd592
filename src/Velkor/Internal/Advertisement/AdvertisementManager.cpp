/*
 * Stands between the SDK layer and one replaceable backend, passing requests down and wrapping
 * some completions on the way back. The wrappers around full-screen advertisements record the
 * local time, which ShowInterstitial later compares with the configured delay. Calls made before a
 * backend is set are answered here instead of being forwarded.
 */
#include "Velkor/Internal/Advertisement/AdvertisementManager.h"

#include "Velkor/Internal/Analytics/AnalyticsManager.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Velkor::Internal::Advertisement {

void AdvertisementManager::NotPresent() { engine::Log::Info("Advertisement configuration not present"); }

void AdvertisementManager::MarkShownNow() { _lastInterstitialShowed = engine::Time::LocalNowSeconds(); }

void AdvertisementManager::Initialize() {
  if (!_advertisement) {
    NotPresent();
    return;
  }
  _advertisement->Initialize();
}

bool AdvertisementManager::IsInterstitialAvailable() {
  if (!_advertisement) {
    NotPresent();
    return false;
  }
  return _advertisement->IsInterstitialAvailable();
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
  if (!_advertisement) {
    NotPresent();
    return false;
  }
  return _advertisement->IsRewardedVideoAvailable();
}

// The qualified call to the base version avoids calling this override again, while the questions
// inside it still dispatch to the overrides above. With a backend the whole poll is handed over,
// so the backend can answer both questions in its own way.
Availability AdvertisementManager::PollAvailability(bool interstitialAnnounced) {
  // Without a backend, each question is answered (and logged) as when asked alone.
  if (!_advertisement) return AdvertisementBase::PollAvailability(interstitialAnnounced);
  return _advertisement->PollAvailability(interstitialAnnounced);
}

void AdvertisementManager::ShowInterstitial(ShownCallback onShown) {
  if (!_advertisement) {
    if (onShown) onShown(false);
    NotPresent();
    return;
  }
  const double delay = VelkorInternal::ConfigurationConstants().InterstitialDelay;
  // With a delay of 30, a request 12 seconds after the recorded time is refused and one at exactly
  // 30 passes. The recorded time starts at the lowest double, so the first request is not held
  // back.
  if (engine::Time::LocalNowSeconds() - _lastInterstitialShowed < delay) {
    if (onShown) onShown(false);
    return;
  }
  _advertisement->ShowInterstitial([this, onShown = std::move(onShown)](bool shown) {
    // The caller is told before the time is recorded, so an interstitial requested inside onShown
    // is still measured against the earlier time.
    if (onShown) onShown(shown);
    MarkShownNow();
  });
}

void AdvertisementManager::ShowRewardedVideo(ShownCallback onRewardedFinished) {
  if (!_advertisement) {
    if (onRewardedFinished) onRewardedFinished(false);
    engine::Log::Info("Advertisement configuration no present");
    return;
  }
  // Rewarded videos skip the delay check, but their end restarts the delay for interstitials.
  _advertisement->ShowRewardedVideo([this, onRewardedFinished = std::move(onRewardedFinished)](bool rewarded) {
    if (onRewardedFinished) onRewardedFinished(rewarded);
    MarkShownNow();
  });
}

void AdvertisementManager::ShowBanner(DoneCallback onShown) {
  if (!_advertisement) {
    if (onShown) onShown();
    NotPresent();
    return;
  }
  _advertisement->ShowBanner([onShown = std::move(onShown)] {
    // Runs only when the backend calls back, and reports the impression before the caller hears of
    // it.
    VelkorInternal::Analytics().BannerLoaded("", "", "", "");
    if (onShown) onShown();
  });
}

void AdvertisementManager::HideBanner(DoneCallback) {
  if (_advertisement) _advertisement->HideBanner(nullptr);
}

void AdvertisementManager::ShowTestSuite() {
  if (!_advertisement) {
    engine::Log::Info("Advertisement configuration no present");
    return;
  }
  _advertisement->ShowTestSuite();
}

void AdvertisementManager::RefreshUserConsent(bool result) {
  if (_advertisement) _advertisement->RefreshUserConsent(result);
}

// Asks the backend, not this object's own inherited flag, which Initialize above does not set.
bool AdvertisementManager::IsSdkInitialized() const { return _advertisement && _advertisement->IsInitialized(); }

}  // namespace Velkor::Internal::Advertisement
