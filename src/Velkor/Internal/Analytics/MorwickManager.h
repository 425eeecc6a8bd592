#pragma once
// The analytics service's backend: design and progression reports once it has started, advertisement
// reports always, and the install and launch counts kept in the preferences.
#include "Velkor/Internal/Analytics/IAnalyticsManager.h"

namespace Velkor::Internal::Analytics {

class MorwickManager : public IAnalyticsManager {
 public:
  static constexpr const char* c_firstLaunchKey = "FirstLaunch";     // 1 (the default) until reported
  static constexpr const char* c_sessionCountKey = "SessionCount";  // starts so far

  bool IsInitialized() const override { return m_isInitialized; }
  void SetIsInitialized(bool initialized) override { m_isInitialized = initialized; }
  void Initialize() override;

  void InterstitialShowed(const std::string& impressionData, const std::string& adUnit, const std::string& countryCode,
                          const std::string& networkName) override;
  void RewardVideoValidated(const std::string& impressionData, const std::string& adUnit,
                            const std::string& countryCode, const std::string& networkName) override;
  void BannerLoaded(const std::string& impressionData, const std::string& adUnit, const std::string& countryCode,
                    const std::string& networkName) override;
  void ApplicationInstalled() override;
  void ApplicationSession() override;
  void SendAttResult(const std::string& eventName) override;
  void LevelStarted(const std::string& levelName) override;
  void LevelPassed(const std::string& levelName, int score) override;
  void LevelFailed(const std::string& levelName, int score) override;
  void CustomEvent(const std::string& eventName) override;
  void CustomEvent(const std::string& eventName, float eventValue) override;

 private:
  bool m_isInitialized = false;
};

}  // namespace Velkor::Internal::Analytics
