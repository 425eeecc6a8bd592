#pragma once
// One outside service that the SDK layer reports to (analytics, attribution): its start-up and every
// report the layer sends. The internal analytics manager calls each operation on every backend in order.
#include <string>

namespace Velkor::Internal::Analytics {

class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;

  virtual bool IsInitialized() const = 0;
  virtual void SetIsInitialized(bool initialized) = 0;
  virtual void Initialize() = 0;

  // impressionData carries the impression's revenue; empty when the report has none.
  virtual void InterstitialShowed(const std::string& impressionData, const std::string& adUnit,
                                  const std::string& countryCode, const std::string& networkName) = 0;
  virtual void RewardVideoValidated(const std::string& impressionData, const std::string& adUnit,
                                    const std::string& countryCode, const std::string& networkName) = 0;
  virtual void BannerLoaded(const std::string& impressionData, const std::string& adUnit,
                            const std::string& countryCode, const std::string& networkName) = 0;
  virtual void ApplicationInstalled() = 0;  // first start after installation
  virtual void ApplicationSession() = 0;    // every start
  virtual void SendAttResult(const std::string& eventName) = 0;
  virtual void LevelStarted(const std::string& levelName) = 0;
  virtual void LevelPassed(const std::string& levelName, int score) = 0;
  virtual void LevelFailed(const std::string& levelName, int score) = 0;
  virtual void CustomEvent(const std::string& eventName) = 0;
  virtual void CustomEvent(const std::string& eventName, float eventValue) = 0;
};

}  // namespace Velkor::Internal::Analytics
