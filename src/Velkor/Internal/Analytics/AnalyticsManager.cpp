/*
 * Fans each SDK report out to a list of analytics backends. The constructor registers the owned
 * backend, and Initialize adds the attribution component if the scene has one, starts them all and
 * then sends the install and session reports. Every report method goes through ForEachBackend,
 * which rebuilds the list of live backends for each call, so a destroyed component drops out
 * without being unregistered.
 */
#include "Velkor/Internal/Analytics/AnalyticsManager.h"

#include "Velkor/Internal/Analytics/TamSelManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Preferences.h"
#include "engine/services/SdkServices.h"

namespace Velkor::Internal::Analytics {

AnalyticsManager::AnalyticsManager() : m_morwick(std::make_unique<MorwickManager>()) {
  // The list holds a plain pointer to the object owned by m_morwick, so that member must not be
  // replaced while this entry exists.
  _analyticsManagers.push_back(Backend{m_morwick.get(), {}});
}

// Returns a fresh list, so a backend registered while a report is being sent first receives the
// next one.
std::vector<IAnalyticsManager*> AnalyticsManager::Backends() const {
  std::vector<IAnalyticsManager*> alive;
  for (const Backend& backend : _analyticsManagers) {
    if (backend.plain) {
      alive.push_back(backend.plain);
    } else if (auto* component = dynamic_cast<IAnalyticsManager*>(backend.component.Get())) {
      alive.push_back(component);
    }
  }
  return alive;
}

// Runs only from Initialize, so an attribution object that appears later is not picked up.
void AnalyticsManager::AddAttributionBackend() {
  engine::SceneObject* host = engine::SceneObject::Find(TamSelManager::c_objectName);
  TamSelManager* attribution = host ? host->GetComponent<TamSelManager>() : nullptr;
  if (!attribution) {
    engine::Log::Warning(std::string("Analytics: no \"") + TamSelManager::c_objectName +
                         "\" object with its attribution backend; attribution events are not sent");
    return;
  }
  _analyticsManagers.push_back(Backend{nullptr, engine::Ref<engine::Component>(attribution)});
}

void AnalyticsManager::Initialize() {
  if (m_initialized) {
    engine::Log::Warning("Analytics: the SDK analytics are already initialised; the second call is ignored");
    return;
  }
  // Set before the work starts, so a call that comes back in from a backend's own start-up is
  // stopped by the check above.
  m_initialized = true;
  // Must come before the loop below, or the attribution backend would miss its Initialize.
  AddAttributionBackend();
  ForEachBackend([](IAnalyticsManager& b) { b.Initialize(); });
  // On a first launch the key is absent and reads 0, so the install is reported, 1 is stored and
  // the session follows. On the next launch with the key stored as 1, only the session is sent.
  // The key is written after the report, so a start cut short before that point reports the
  // install again.
  if (engine::Preferences::GetInt(c_appInstallEventKey, 0) != 1) {
    ApplicationInstalled();
    engine::Preferences::SetInt(c_appInstallEventKey, 1);
  }
  ApplicationSession();
  ActivateSocialApp();
}

// Activates at once when the social SDK is already running; otherwise activation waits for its
// completion callback.
void AnalyticsManager::ActivateSocialApp() const {
  engine::SocialSdk& social = engine::Engine::Current().GetService<engine::SdkServices>().Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  // The SDK outlives every caller (it is an engine service), so the completion may name it.
  social.Initialize([&social] {
    // The completion carries no result, so the state is asked again to tell success from failure.
    // A failure is only logged, with no retry here.
    if (social.IsInitialized()) {
      social.ActivateApp();
    } else {
      engine::Log::Info("Failed to initialize corvane sdk");
    }
  });
}

// Like the reports below, passes its arguments unchanged to every live backend. The lambda
// captures them by reference, which holds because the loop finishes before this method returns.
void AnalyticsManager::InterstitialShowed(const std::string& impressionData, const std::string& adUnit,
                                          const std::string& countryCode, const std::string& networkName) {
  ForEachBackend([&](IAnalyticsManager& b) { b.InterstitialShowed(impressionData, adUnit, countryCode, networkName); });
}

void AnalyticsManager::RewardVideoValidated(const std::string& impressionData, const std::string& adUnit,
                                            const std::string& countryCode, const std::string& networkName) {
  ForEachBackend([&](IAnalyticsManager& b) { b.RewardVideoValidated(impressionData, adUnit, countryCode, networkName); });
}

void AnalyticsManager::BannerLoaded(const std::string& impressionData, const std::string& adUnit,
                                    const std::string& countryCode, const std::string& networkName) {
  ForEachBackend([&](IAnalyticsManager& b) { b.BannerLoaded(impressionData, adUnit, countryCode, networkName); });
}

void AnalyticsManager::ApplicationInstalled() {
  ForEachBackend([](IAnalyticsManager& b) { b.ApplicationInstalled(); });
}

void AnalyticsManager::ApplicationSession() {
  ForEachBackend([](IAnalyticsManager& b) { b.ApplicationSession(); });
}

void AnalyticsManager::SendAttResult(const std::string& eventName) {
  ForEachBackend([&](IAnalyticsManager& b) { b.SendAttResult(eventName); });
}

void AnalyticsManager::LevelStarted(const std::string& levelName) {
  ForEachBackend([&](IAnalyticsManager& b) { b.LevelStarted(levelName); });
}

void AnalyticsManager::LevelPassed(const std::string& levelName, int score) {
  ForEachBackend([&](IAnalyticsManager& b) { b.LevelPassed(levelName, score); });
}

void AnalyticsManager::LevelFailed(const std::string& levelName, int score) {
  ForEachBackend([&](IAnalyticsManager& b) { b.LevelFailed(levelName, score); });
}

void AnalyticsManager::CustomEvent(const std::string& eventName) {
  ForEachBackend([&](IAnalyticsManager& b) { b.CustomEvent(eventName); });
}

// Separate from the overload without a value, so backends can tell an event with value 0 from one
// that has none.
void AnalyticsManager::CustomEvent(const std::string& eventName, float eventValue) {
  ForEachBackend([&](IAnalyticsManager& b) { b.CustomEvent(eventName, eventValue); });
}

}  // namespace Velkor::Internal::Analytics
