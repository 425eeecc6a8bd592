/*
 * Forwards reports unchanged to the internal analytics and keeps a process-wide list of level
 * objects. Names sent through LevelStarted, LevelPassed and LevelFailed go out as given, while a
 * Level from GetLevel formats its name first.
 */
#include "Velkor/OrvoSDK/Analytics/AnalyticsManager.h"

#include "Velkor/Internal/Analytics/AnalyticsManager.h"
#include "Velkor/Internal/CrossPromo/CrossPromoManager.h"
#include "Velkor/Internal/VelkorInternal.h"

namespace Velkor::OrvoSDK::Analytics {
namespace {

Internal::InternalAnalyticsManager& InternalManager() { return Internal::VelkorInternal::Analytics(); }

}  // namespace

void AnalyticsManager::Describe(engine::TypeBuilder<AnalyticsManager>& type) {
  type.Name("Velkor.OrvoSDK.Analytics.AnalyticsManager");
}

// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are set up.
std::vector<std::unique_ptr<Level>>& AnalyticsManager::AnalyticsLevels() {
  static std::vector<std::unique_ptr<Level>> levels;
  return levels;
}

void AnalyticsManager::ResetForTests() { AnalyticsLevels().clear(); }

void AnalyticsManager::Initialize() {
  const Internal::InternalCrossPromoManager* crossPromo = Internal::VelkorInternal::CrossPromo();
  // Without the cross-promotion component the default consent value applies, as its SDK would give.
  if (crossPromo && !crossPromo->GetGdprValue()) return;
  InternalManager().Initialize();
}

void AnalyticsManager::LevelStarted(const std::string& levelName) { InternalManager().LevelStarted(levelName); }
void AnalyticsManager::LevelPassed(const std::string& levelName, int score) {
  InternalManager().LevelPassed(levelName, score);
}
void AnalyticsManager::LevelFailed(const std::string& levelName, int score) {
  InternalManager().LevelFailed(levelName, score);
}
void AnalyticsManager::CustomEvent(const std::string& eventName) { InternalManager().CustomEvent(eventName); }
void AnalyticsManager::CustomEvent(const std::string& eventName, float eventValue) {
  InternalManager().CustomEvent(eventName, eventValue);
}

ILevel& AnalyticsManager::GetLevel(int levelNumber) { return GetLevel(std::to_string(levelNumber)); }

// The search compares the raw name, not the formatted one. GetLevel(7) and GetLevel("7") share an
// object, but GetLevel("0007") makes a second one, although both report as "Level_0007".
ILevel& AnalyticsManager::GetLevel(const std::string& levelName) {
  for (const std::unique_ptr<Level>& level : AnalyticsLevels()) {
    if (level->LevelNumber() == levelName) return *level;
  }
  // The list holds pointers, so the references handed out earlier stay valid when the vector
  // grows. ResetForTests ends their life.
  AnalyticsLevels().push_back(std::make_unique<Level>(levelName, InternalManager()));
  return *AnalyticsLevels().back();
}

}  // namespace Velkor::OrvoSDK::Analytics
