#pragma once
// The SDK's public analytics manager, on the SDK root: starts the SDK analytics when the user consents,
// forwards level and design reports, and keeps one analytics object per level name.
#include <memory>
#include <string>
#include <vector>

#include "Velkor/OrvoSDK/Analytics/Level.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velkor::OrvoSDK::Analytics {

class AnalyticsManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AnalyticsManager>& type);
  AnalyticsManager() { SetFrameCallbacks(0); }

  // The internal Initialize when the cross-promotion consent value is true (always in this build).
  void Initialize();
  void LevelStarted(const std::string& levelName);
  void LevelPassed(const std::string& levelName, int score);
  void LevelFailed(const std::string& levelName, int score);
  void CustomEvent(const std::string& eventName);
  void CustomEvent(const std::string& eventName, float eventValue);

  // The level object named after the number's decimal text (or the name), made on the first request.
  static ILevel& GetLevel(int levelNumber);
  static ILevel& GetLevel(const std::string& levelName);
  // Forgets every level object (tests only: they live as long as the process).
  static void ResetForTests();

 private:
  static std::vector<std::unique_ptr<Level>>& AnalyticsLevels();
};

}  // namespace Velkor::OrvoSDK::Analytics
