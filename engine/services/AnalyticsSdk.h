#pragma once
// The analytics service's SDK as the system calls it: start-up, design, progression and advertisement
// events, remote configuration values and the A/B test assignment.
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class AdAction { Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
enum class AdType { Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5, Banner = 6 };

const char* ProgressionStatusName(ProgressionStatus status);
const char* AdActionName(AdAction action);
const char* AdTypeName(AdType type);

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  // Start-up.
  virtual void Initialize() = 0;
  // Whether Initialize has been called.
  virtual bool IsInitialized() const = 0;

  // Events. A design event's name is colon-separated ("custom_merge:2"); a progression has one to three
  // names, outermost first (a third name needs a second).
  virtual void DesignEvent(const std::string& eventName) = 0;
  virtual void DesignEvent(const std::string& eventName, float value) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                const std::string& progression02 = "", const std::string& progression03 = "") = 0;
  virtual void ProgressionEventWithScore(ProgressionStatus status, int score, const std::string& progression01,
                                         const std::string& progression02 = "",
                                         const std::string& progression03 = "") = 0;
  virtual void AdEvent(AdAction action, AdType type, const std::string& adSdkName, const std::string& placement) = 0;

  // Remote configuration: values arrive on the main thread, after which the ready flag holds and the
  // updated event is raised.
  virtual bool IsRemoteConfigsReady() const = 0;
  // The value of key as text, or defaultValue when the service has none.
  virtual std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual Event<>& RemoteConfigsUpdated() = 0;
  virtual std::string ABTestingId() const = 0;
  virtual std::string ABTestingVariantId() const = 0;
};

}  // namespace engine
