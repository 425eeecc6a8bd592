#pragma once
// The backend of a second attribution service, never put in the dispatch list: it starts nothing and
// logs that each report is not used.
#include "Velkor/Internal/Analytics/IAnalyticsManager.h"

namespace Velkor::Internal::Analytics {

class PellamManager : public IAnalyticsManager {
 public:
  bool IsInitialized() const override { return m_isInitialized; }
  void SetIsInitialized(bool initialized) override { m_isInitialized = initialized; }
  void Initialize() override {}

  void InterstitialShowed(const std::string&, const std::string&, const std::string&, const std::string&) override;
  // Rewarded videos are not supported by this service: a warning.
  void RewardVideoValidated(const std::string&, const std::string&, const std::string&, const std::string&) override;
  void BannerLoaded(const std::string&, const std::string&, const std::string&, const std::string&) override;
  void ApplicationInstalled() override;
  void ApplicationSession() override;
  void SendAttResult(const std::string&) override;
  void LevelStarted(const std::string&) override;
  void LevelPassed(const std::string&, int) override;
  void LevelFailed(const std::string&, int) override;
  void CustomEvent(const std::string&) override;
  void CustomEvent(const std::string&, float) override;

 private:
  static void NotUsed();
  bool m_isInitialized = false;
};

}  // namespace Velkor::Internal::Analytics
