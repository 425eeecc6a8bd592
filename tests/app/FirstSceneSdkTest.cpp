// The first scene booted headless as the game starts: the SDK's install and launch reports, the banner
// five seconds in with its impression at both services and its strip on screen below the game, remote
// values reaching their statics, and a second start that reports the launch alone.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"

#include <memory>
#include <string>
#include <vector>

#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/OrvoManager/Advertisement.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowSystem.h"
#include "engine/services/SdkServices.h"
#include "engine/ui/UiSystem.h"

namespace {

using VelkorTools::OrvoManager::Advertisement;

class FirstSceneSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content"); }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    qel_test_support::ResetGameProcessState();
  }

  // One start of the game, as the application makes it.
  static void Boot(engine::Engine& engine) {
    qel_test_support::ResetGameProcessState();
    Qel::Boot::RegisterAllTypes();
    engine.RunStartupHooks(Qel::Boot::StartupHooks());
    ASSERT_TRUE(Qel::Boot::LoadFirstScene());
  }

  // "service call detail" lines, the detail being the event name, the ad kind or the attribution event.
  static std::vector<std::string> Lines(engine::Engine& engine) {
    std::vector<std::string> lines;
    for (const engine::JournalEntry& e : engine.GetService<engine::SdkServices>().Journal().Entries()) {
      if (e.service == "haptics" || e.call == "ProgressionEvent") continue;
      std::string line = e.service + " " + e.call;
      for (const char* key : {"eventName", "kind", "type"}) {
        if (e.args.contains(key)) line += " " + e.args[key].get<std::string>();
      }
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(FirstSceneSdkTest, FirstAndSecondStartsReportInstallLaunchBannerAndRemoteValues) {
  {
    engine::Engine engine;
    engine::Preferences::DeleteAll();  // first start after installation
    Boot(engine);
    engine.GetService<engine::SdkServices>().Analytics().DeliverRemoteConfigs(
        {{{"InterEvery", "45"}, {"AutoAds", "False"}, {"AutoAdsEvery", "1e3"}, {"SequenceID", "1"}}, "seq", "B"}, 1.0f);
    std::string error;
    ASSERT_TRUE(engine.GetService<engine::WindowSystem>().OpenHeadless(270, 480, error)) << error;
    engine::RenderSystem& renderer = engine.GetService<engine::RenderSystem>();
    engine.GetService<engine::UiSystem>();
    engine.RunFrames(4 * 60);
    EXPECT_FALSE(Advertisement::Instance()->IsBannerDisplayed()) << "no banner before five seconds";
    engine.RunFrames(62);

    EXPECT_EQ(Advertisement::showAdsEvery, 45);
    EXPECT_FALSE(Advertisement::autoAdsEnable);
    EXPECT_EQ(Advertisement::autoAdsEvery, 30) << "a text that is no integer is kept out";
    // The A/B index is stored and its sequence installed for the next level request.
    EXPECT_EQ(VelkorTools::LevelManager::ABTestSequences::m_currentLevelSequenceIndex, 1);
    EXPECT_EQ(engine::Preferences::GetInt("PPref_SequenceID"), 1);
    EXPECT_EQ(VelkorTools::LevelManager::LevelManager::Instance()->GetLevelSequence(),
              VelkorTools::LevelManager::ABTestSequences::Instance()->Candidates()[1].Get());
    const std::vector<std::string> expected{
        "ads Initialize", "ads Initialized", "analytics Initialize", "attribution Initialize", "attribution Start",
        "analytics DesignEvent FirstAppLaunch", "attribution SendEvent af_app_install2",
        "analytics DesignEvent AppLaunch", "attribution SendEvent af_app_session",
        "social Initialize", "social Initialized", "social ActivateApp",
        "analytics RemoteConfigsUpdated",
        "analytics DesignEvent EasyRemoteConfig:RemoteConfigs:InterEvery:45",
        "analytics DesignEvent EasyRemoteConfig:RemoteConfigs:AutoAds:False",
        "analytics DesignEvent EasyRemoteConfig:RemoteConfigs:AutoAdsEvery:1e3",
        "analytics DesignEvent EasyRemoteConfig:RemoteConfigs:AutoAdsForce:True",
        "analytics DesignEvent EasyRemoteConfig:RemoteConfigs:SequenceID:1",
        "analytics DesignEvent EasyRemoteConfig:ABTesting:seq:B",
        "analytics DesignEvent AdsEstimation:Banner:Show", "ads Show Banner", "ads Finished Banner",
        "ads Impression Banner", "analytics AdEvent Banner", "attribution SendEvent af_ads_banner_watched"};
    EXPECT_EQ(Lines(engine), expected);

    // The strip along the bottom edge, 168 px high, and the game above it.
    ASSERT_TRUE(Advertisement::Instance()->IsBannerDisplayed());
    const std::shared_ptr<engine::Texture> frame = renderer.CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->SavePng(::testing::TempDir() + "first-scene-banner.png"));
    const engine::Color32 strip = frame->GetPixel(10, 10);
    EXPECT_GT(strip.r, 220);
    EXPECT_GT(strip.g, 220);
    const engine::Color32 above = frame->GetPixel(10, 168 + 20);
    EXPECT_FALSE(above.r > 220 && above.g > 220 && above.b > 220) << "the game shows above the strip";
    engine.NotifyQuit();
  }
  {
    engine::Engine engine;  // the same device: its preferences are kept
    Boot(engine);
    engine.Step();
    const std::vector<std::string> lines = Lines(engine);
    std::vector<std::string> reports;
    for (const std::string& line : lines) {
      if (line.find("Launch") != std::string::npos || line.find("af_app") != std::string::npos) reports.push_back(line);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"analytics DesignEvent AppLaunch", "attribution SendEvent af_app_session"}));
  }
}

}  // namespace
