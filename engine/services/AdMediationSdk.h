#pragma once
// An advertisement mediation SDK as the system's backend adapters will sit on it: readiness per kind of
// advertisement, showing one with an outcome, hiding the banner, and impression reports with revenue.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class AdKind { Banner = 0, Interstitial = 1, Rewarded = 2 };

const char* AdKindName(AdKind kind);

// One advertisement seen by the player, as the network reports it.
struct AdImpression {
  AdKind kind = AdKind::Interstitial;
  std::string revenue;  // the impression's revenue data, as text ("0.012")
  std::string adUnit;
  std::string countryCode;
  std::string networkName;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  // onDone runs once, on the main thread, when the network is ready to show.
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual bool IsInitialized() const = 0;
  // Whether an advertisement of this kind can be shown now (asked every frame).
  virtual bool IsReady(AdKind kind) const = 0;
  // Shows one; onFinished runs once on the main thread: for a banner whether it is shown, for an
  // interstitial whether it was shown, for a rewarded video whether the reward is earned.
  virtual void Show(AdKind kind, const std::string& placement, std::function<void(bool)> onFinished) = 0;
  virtual void HideBanner() = 0;
  virtual void SetUserConsent(bool consent) = 0;
  virtual void ShowTestSuite() = 0;
  // Raised for each advertisement seen, before its onFinished.
  virtual Event<const AdImpression&>& ImpressionReported() = 0;
};

}  // namespace engine
