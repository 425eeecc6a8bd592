#pragma once
// The SDK layer's analytics dispatch: every report goes to each backend in list order (the analytics
// service first, then the attribution service from the object "Tamsel"). Initialize counts the install
// once, the launch every time, and activates the social network's SDK.
#include <memory>
#include <string>
#include <vector>

#include "Velkor/Internal/Analytics/IAnalyticsManager.h"
#include "Velkor/Internal/Analytics/MorwickManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velkor::Internal::Analytics {

class AnalyticsManager {
 public:
  static constexpr const char* c_appInstallEventKey = "AppInstalledEventFired";  // 1 once reported

  AnalyticsManager();

  const char* AppInstallEventKey() const { return c_appInstallEventKey; }
  // Runs once: a second call is a warning. Without a "Tamsel" object (a warning) the attribution backend
  // is missing but the rest still runs.
  void Initialize();
  bool HasInitialized() const { return m_initialized; }
  // Releases nothing: the backends live as long as the process.
  void Dispose() {}

  void InterstitialShowed(const std::string& impressionData, const std::string& adUnit, const std::string& countryCode,
                          const std::string& networkName);
  void RewardVideoValidated(const std::string& impressionData, const std::string& adUnit,
                            const std::string& countryCode, const std::string& networkName);
  void BannerLoaded(const std::string& impressionData, const std::string& adUnit, const std::string& countryCode,
                    const std::string& networkName);
  void ApplicationInstalled();
  void ApplicationSession();
  void SendAttResult(const std::string& eventName);
  void LevelStarted(const std::string& levelName);
  void LevelPassed(const std::string& levelName, int score);
  void LevelFailed(const std::string& levelName, int score);
  void CustomEvent(const std::string& eventName);
  void CustomEvent(const std::string& eventName, float eventValue);

  // The backends still alive, in dispatch order.
  std::vector<IAnalyticsManager*> Backends() const;

 private:
  // A backend is either owned here (a plain class) or a component on a kept object, which the engine owns
  // and which is skipped once destroyed.
  struct Backend {
    IAnalyticsManager* plain = nullptr;
    engine::Ref<engine::Component> component;
  };

  void AddAttributionBackend();
  void ActivateSocialApp() const;
  template <class Call>
  void ForEachBackend(const Call& call) const {
    for (IAnalyticsManager* backend : Backends()) call(*backend);
  }

  std::unique_ptr<MorwickManager> m_morwick;
  std::vector<Backend> _analyticsManagers;
  bool m_initialized = false;
};

}  // namespace Velkor::Internal::Analytics
