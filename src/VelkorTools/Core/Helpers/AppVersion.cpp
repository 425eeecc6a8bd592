/*
 * Detects a change of application version between runs and tells the registered callbacks. Awake
 * runs CheckVersion, which compares the stored version with the running one, calls the waiting
 * callbacks if they differ, then stores the running one. Callbacks registered before that wait in
 * whenUpdated; after a detected change, WhenUpdated calls them at once.
 */
#include "VelkorTools/Core/Helpers/AppVersion.h"

#include "engine/core/Application.h"
#include "engine/data/Preferences.h"

namespace VelkorTools::Core::Helpers {

void AppVersion::Describe(engine::TypeBuilder<AppVersion>& type) {
  type.Name("VelkorTools.Core.Helpers.AppVersion");
  type.StaticField("hasBeenUpdated", &AppVersion::hasBeenUpdated).Private();
  type.StaticField("previousVersion", &AppVersion::previousVersion).Private();
  type.StaticField("currentVersion", &AppVersion::currentVersion).Private();
  type.StaticField("isInitialized", &AppVersion::isInitialized).Private();
}

void AppVersion::ResetStaticStateForTests() {
  SingletonAutoInitialize::ResetStaticStateForTests();
  hasBeenUpdated = false;
  previousVersion.clear();
  currentVersion.clear();
  isInitialized = false;
}

void AppVersion::Awake() {
  SingletonAutoInitialize::Awake();
  CheckVersion();
}

void AppVersion::CheckVersion() {
  // With nothing stored the default stands in, so a first run of version 1.0.0 counts as an update
  // from 0.0.0.
  previousVersion = engine::Preferences::GetString(c_preferenceKey, "0.0.0");
  currentVersion = engine::Application::Version();
  hasBeenUpdated = previousVersion != currentVersion;
  if (hasBeenUpdated) {
    // A copy: a callback may register another.
    const std::vector<UpdatedCallback> callbacks = whenUpdated;
    for (const UpdatedCallback& callback : callbacks) {
      if (callback) callback(previousVersion, currentVersion);
    }
  }
  whenUpdated.clear();
  isInitialized = true;
  // Stored last, so that the next check compares against this version.
  engine::Preferences::SetString(c_preferenceKey, currentVersion);
}

void AppVersion::WhenUpdated(UpdatedCallback _whenUpdated) {
  if (isInitialized && hasBeenUpdated) {
    if (_whenUpdated) _whenUpdated(previousVersion, currentVersion);
    return;
  }
  whenUpdated.push_back(std::move(_whenUpdated));
}

}  // namespace VelkorTools::Core::Helpers
