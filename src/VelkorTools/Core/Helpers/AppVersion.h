#pragma once
// Finds out at start-up whether the application's version differs from the one stored at the previous
// start (the preference "AppVersion", "0.0.0" when absent), and tells the callbacks that ask. The check
// runs once, in the wake before the first scene; a callback registered after a check that found a change
// is called at once, and one registered after a check that found none is kept but never called.
#include <functional>
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/SingletonAutoInitialize.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::Helpers {

class AppVersion : public DesignPatterns::SingletonAutoInitialize<AppVersion> {
 public:
  static constexpr int c_executionOrder = -1100;
  static constexpr const char* c_preferenceKey = "AppVersion";
  // (previous version, current version)
  using UpdatedCallback = std::function<void(const std::string&, const std::string&)>;

  static void Describe(engine::TypeBuilder<AppVersion>& type);

  void WhenUpdated(UpdatedCallback _whenUpdated);

  static bool HasBeenUpdated() { return hasBeenUpdated; }
  static const std::string& PreviousVersion() { return previousVersion; }
  static const std::string& CurrentVersion() { return currentVersion; }
  static bool IsInitialized() { return isInitialized; }
  static void ResetStaticStateForTests();

 protected:
  void Awake() override;

 private:
  void CheckVersion();

  static inline bool hasBeenUpdated = false;
  static inline std::string previousVersion;
  static inline std::string currentVersion;
  static inline bool isInitialized = false;

  std::vector<UpdatedCallback> whenUpdated;
};

}  // namespace VelkorTools::Core::Helpers
