/*
 * Answers each analytics report with a log line and sends nothing. The reports go through NotUsed,
 * except the rewarded video one, and none of them looks at its arguments or at m_isInitialized.
 */
#include "Velkor/Internal/Analytics/PellamManager.h"

#include "engine/core/Log.h"

namespace Velkor::Internal::Analytics {

// The text is the same for each caller, so the log shows that a report came but not which one.
void PellamManager::NotUsed() { engine::Log::Info("Event is not used by Pellam"); }

void PellamManager::InterstitialShowed(const std::string&, const std::string&, const std::string&,
                                       const std::string&) {
  NotUsed();
}
void PellamManager::RewardVideoValidated(const std::string&, const std::string&, const std::string&,
                                         const std::string&) {
  // Logged as a warning instead of through NotUsed, so this report can be told apart from the
  // others in the log.
  engine::Log::Warning("Rewarded video reports are not supported by Pellam");
}
void PellamManager::BannerLoaded(const std::string&, const std::string&, const std::string&, const std::string&) {
  NotUsed();
}
void PellamManager::ApplicationInstalled() { NotUsed(); }
void PellamManager::ApplicationSession() { NotUsed(); }
void PellamManager::SendAttResult(const std::string&) { NotUsed(); }
void PellamManager::LevelStarted(const std::string&) { NotUsed(); }
void PellamManager::LevelPassed(const std::string&, int) { NotUsed(); }
void PellamManager::LevelFailed(const std::string&, int) { NotUsed(); }
void PellamManager::CustomEvent(const std::string&) { NotUsed(); }
void PellamManager::CustomEvent(const std::string&, float) { NotUsed(); }

}  // namespace Velkor::Internal::Analytics
