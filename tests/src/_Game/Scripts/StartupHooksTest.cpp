// The game's start-up table on the shipped content: the objects it creates and the settings assets it
// loads before the first scene.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"

#include <string>
#include <vector>

#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Core/BuildHelpers/ScriptingSymbolManaged.h"
#include "VelkorTools/Core/Helpers/AppVersion.h"
#include "VelkorTools/Core/Helpers/Device.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"

namespace {

using VelkorTools::Core::BuildHelpers::BuildSetting;
using VelkorTools::Core::BuildHelpers::ScriptingSymbolManaged;

// Runs the game's start-up hooks on a bare engine, with no scene loaded, and looks at what they
// leave behind: the settings assets and the objects in the kept scene. The fixture resets the
// process-wide state, selects the shipped content and registers the types, which has to happen
// before the hooks run. Each test owns its engine as a local, so that engine is gone before
// TearDown resets the state again.
class StartupHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_test_support::ResetGameProcessState();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    Qel::Boot::RegisterAllTypes();
  }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    qel_test_support::ResetGameProcessState();
  }
};

TEST_F(StartupHooksTest, TheShippedSettingsAssetsLoadBeforeTheFirstScene) {
  engine::Engine engine;
  // The capture has to exist before the hooks run, or their messages would be missed by the counts
  // below.
  engine::LogCapture log;
  engine.RunStartupHooks(Qel::Boot::StartupHooks());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  const BuildSetting* settings = BuildSetting::Instance();
  ASSERT_NE(settings, nullptr);
  // These values come from the shipped asset, so changing the build type or platform there fails
  // this test.
  EXPECT_EQ(settings->BuildType(), BuildTypes::Development);
  EXPECT_EQ(settings->Platform(), Platforms::iOs);
  EXPECT_NE(ScriptingSymbolManaged::Instance(), nullptr);
}

TEST_F(StartupHooksTest, AutoCreatedSingletonsWakeInTableOrderOnKeptObjects) {
  engine::Engine engine;
  // Set ahead of the hooks because AppVersion takes the version while it wakes, inside them.
  engine::Application::SetVersion("2.0.0");
  engine.RunStartupHooks(Qel::Boot::StartupHooks());
  std::vector<std::string> names;
  for (engine::SceneObject* root : engine.KeptScene().RootObjects()) names.push_back(root->Name());
  const std::vector<std::string> expected = {"VelkorTools.OrvoManager.Analyticss.AnalyticsTime",
                                             "VelkorTools.Core.Helpers.AppVersion", "VelkorTools.Core.Helpers.Device",
                                             "VelkorTools.Core.DesignPatterns.Helpers.StateMachineUpdater"};
  // Guards the begin() + 4 below. Further kept objects may follow; the first four and their order
  // are fixed.
  ASSERT_GE(names.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4), expected);
  // Both did their wake work inside the hook, before any scene.
  EXPECT_TRUE(VelkorTools::Core::Helpers::AppVersion::IsInitialized());
  EXPECT_EQ(VelkorTools::Core::Helpers::AppVersion::CurrentVersion(), "2.0.0");
  // An exact comparison works here because 1080 / 1920 is 0.5625, which a float holds without
  // rounding.
  EXPECT_EQ(VelkorTools::Core::Helpers::Device::Ratio(), 1080.0f / 1920.0f);
}

}  // namespace
