/*
 * Turns the analytics interface's calls into events of the engine's analytics SDK, which is looked
 * up again for each report instead of being stored. Initialize must come before the level and
 * custom reports, because those are dropped, not queued, while m_isInitialized is false. The
 * install and launch reports skip that check and keep their state in the preferences, so it
 * carries over from one run to the next.
 */
#include "Velkor/Internal/Analytics/MorwickManager.h"

#include "engine/core/Engine.h"
#include "engine/data/Preferences.h"
#include "engine/services/SdkServices.h"

namespace Velkor::Internal::Analytics {
namespace {

constexpr const char* c_adSdkName = "default";
constexpr const char* c_adPlacement = "default";

engine::AnalyticsSdk& Sdk() { return engine::Engine::Current().GetService<engine::SdkServices>().Analytics(); }

void ReportAdShown(engine::AdType type) { Sdk().AdEvent(engine::AdAction::Show, type, c_adSdkName, c_adPlacement); }

}  // namespace

void MorwickManager::Initialize() {
  // A repeated call ends here, so the SDK is started once; after SetIsInitialized(false) the next
  // call starts it again.
  if (m_isInitialized) return;
  Sdk().Initialize();
  m_isInitialized = true;
}

// Advertisement reports go out whether or not the service has started; their texts are not sent.
void MorwickManager::InterstitialShowed(const std::string&, const std::string&, const std::string&,
                                        const std::string&) {
  ReportAdShown(engine::AdType::Interstitial);
}

void MorwickManager::RewardVideoValidated(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {
  ReportAdShown(engine::AdType::RewardedVideo);
}

void MorwickManager::BannerLoaded(const std::string&, const std::string&, const std::string&, const std::string&) {
  ReportAdShown(engine::AdType::Banner);
}

void MorwickManager::ApplicationInstalled() {
  // A missing key reads as 1, so the first run sends FirstAppLaunch and stores 0; later runs read
  // 0 and return.
  if (engine::Preferences::GetInt(c_firstLaunchKey, 1) != 1) return;
  Sdk().DesignEvent("FirstAppLaunch");
  engine::Preferences::SetInt(c_firstLaunchKey, 0);
}

void MorwickManager::ApplicationSession() {
  // With nothing stored, the first call sends and stores 1; the next reads 1, then sends and
  // stores 2.
  const int sessions = engine::Preferences::GetInt(c_sessionCountKey, 0) + 1;
  Sdk().DesignEvent("AppLaunch", static_cast<float>(sessions));
  engine::Preferences::SetInt(c_sessionCountKey, sessions);
}

void MorwickManager::SendAttResult(const std::string&) {}

void MorwickManager::LevelStarted(const std::string& levelName) {
  if (m_isInitialized) Sdk().ProgressionEvent(engine::ProgressionStatus::Start, levelName);
}

void MorwickManager::LevelPassed(const std::string& levelName, int score) {
  if (m_isInitialized) Sdk().ProgressionEventWithScore(engine::ProgressionStatus::Complete, score, levelName);
}

void MorwickManager::LevelFailed(const std::string& levelName, int score) {
  if (m_isInitialized) Sdk().ProgressionEventWithScore(engine::ProgressionStatus::Fail, score, levelName);
}

void MorwickManager::CustomEvent(const std::string& eventName) {
  if (m_isInitialized) Sdk().DesignEvent(eventName);
}

void MorwickManager::CustomEvent(const std::string& eventName, float eventValue) {
  if (m_isInitialized) Sdk().DesignEvent(eventName, eventValue);
}

}  // namespace Velkor::Internal::Analytics
