#pragma once
// One level's analytics object: its events go through the SDK analytics under "Level_" and the level's
// number, zero-padded to four digits when it is a number ("Level_0007", "Level_boss").
#include <string>

#include "Velkor/OrvoSDK/Analytics/ILevel.h"

namespace Velkor::Internal::Analytics {
class AnalyticsManager;
}

namespace Velkor::OrvoSDK::Analytics {

class Level : public ILevel {
 public:
  Level(const std::string& levelNumber, Internal::Analytics::AnalyticsManager& analyticsManager);

  const std::string& LevelNumber() const { return m_levelNumber; }
  const std::string& FormattedLevelNumber() const { return _formattedLevelNumber; }

  void ProgressionStart() override;
  void ProgressionComplete() override;
  void ProgressionFailed() override;
  // Design "Time:" + the level with the unscaled seconds since the last start.
  void PostTime() override;
  void Score(int score) override;
  void Progression(int percentage) override;
  void EarnMoney(int earnedValue, int totalValue) override;
  void Reset() override;
  void Skip() override;
  void CustomEvent(const std::string& eventName) override;
  void CustomEvent(const std::string& eventName, float eventValue) override;

  static std::string FormatLevelNumber(const std::string& levelNumber);

 private:
  Internal::Analytics::AnalyticsManager& _analyticsManager;
  std::string m_levelNumber;
  std::string _formattedLevelNumber;
  float _levelStartedDate = 0.0f;  // unscaled seconds at the last start
};

}  // namespace Velkor::OrvoSDK::Analytics
