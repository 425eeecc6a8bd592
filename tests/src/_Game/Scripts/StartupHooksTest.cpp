// The game's start-up table on the shipped content: the settings assets it loads before the first scene.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"

#include <string>

#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Core/BuildHelpers/ScriptingSymbolManaged.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"

namespace {

using VelkorTools::Core::BuildHelpers::BuildSetting;
using VelkorTools::Core::BuildHelpers::ScriptingSymbolManaged;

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
  engine::LogCapture log;
  engine.RunStartupHooks(Qel::Boot::StartupHooks());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  const BuildSetting* settings = BuildSetting::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->BuildType(), BuildTypes::Development);
  EXPECT_EQ(settings->Platform(), Platforms::iOs);
  EXPECT_NE(ScriptingSymbolManaged::Instance(), nullptr);
}

}  // namespace
