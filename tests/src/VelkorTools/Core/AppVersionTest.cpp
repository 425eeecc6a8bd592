// The version check across starts of the application on one data folder: what each start finds, what it
// stores, and when callbacks registered through WhenUpdated are called.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "VelkorTools/Core/Helpers/AppVersion.h"
#include "VelkorTools/Core/Helpers/RegisterTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"

namespace {

using VelkorTools::Core::DesignPatterns::SingletonAutoInitializeBase;
using VelkorTools::Core::Helpers::AppVersion;
using Versions = std::pair<std::string, std::string>;

struct Start {
  std::string version;   // the application's version at this start
  bool updated;          // whether the check finds a change
  std::string previous;  // the version it finds stored
};

TEST(AppVersionTest, EachStartComparesTheStoredVersionExactlyAndStoresTheNewOne) {
  VelkorTools::Core::Helpers::RegisterTypes();
  engine::FileSystem::Delete(engine::FileSystem::DataFolder() + "/prefs.json");
  const std::vector<Start> starts = {
      {"1.0", true, "0.0.0"},    // first start ever: nothing stored
      {"1.0", false, "1.0"},     // same version again
      {"1.1", true, "1.0"},      // an update
      {"1.1.0", true, "1.1"},    // versions compare as text, exactly
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.version);
    AppVersion::ResetStaticStateForTests();
    engine::Engine engine;  // a new process start: preferences come from the file the last one wrote
    engine::Application::SetVersion(start.version);
    EXPECT_EQ(AppVersion::Instance(), nullptr);
    SingletonAutoInitializeBase::OnBeforeSceneLoad({SingletonAutoInitializeBase::Entry::Of<AppVersion>()});

    AppVersion* check = AppVersion::Instance();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetSceneObject().Name(), "VelkorTools.Core.Helpers.AppVersion");
    EXPECT_TRUE(AppVersion::IsInitialized());
    EXPECT_EQ(AppVersion::HasBeenUpdated(), start.updated);
    EXPECT_EQ(AppVersion::PreviousVersion(), start.previous);
    EXPECT_EQ(AppVersion::CurrentVersion(), start.version);
    EXPECT_EQ(engine::Preferences::GetString("AppVersion"), start.version);

    // Registered after the check: answered at once after a change, kept and never called otherwise.
    std::vector<Versions> calls;
    check->WhenUpdated([&calls](const std::string& from, const std::string& to) { calls.emplace_back(from, to); });
    engine.RunFrames(3);
    if (start.updated) {
      EXPECT_EQ(calls, (std::vector<Versions>{{start.previous, start.version}}));
    } else {
      EXPECT_TRUE(calls.empty());
    }
  }
  AppVersion::ResetStaticStateForTests();
}

}  // namespace
