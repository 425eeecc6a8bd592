// The rewarded buttons' test scene (fixtures/RewardedButtons/RewardedButtonsScene.json) drawn headless in
// both looks: no video (the spinner's bar tilted in steps, the button greyed, "no" not yet shown) and a
// video available (the bar upright, "no" faded in). Both frames are written as PNG files into the data
// folder (QEL_SCREENSHOT_DIR, when set, gets copies).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Velkor/RegisterTypes.h"
#include "VelkorTools/OrvoManager/Advertisement.h"
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/ButtonYesNoRewarded.h"
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/RewardedButtonSwitchSprite.h"
#include "VelkorTools/OrvoManager/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Screen.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"
#include "engine/data/SceneLoader.h"
#include "engine/math/Color32.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowSystem.h"
#include "engine/ui/RegisterUiTypes.h"

namespace RewardedButtonsSceneTests {

using VelkorTools::OrvoManager::Advertisement;
using VelkorTools::OrvoManager::Advertisements::RewardedButtons::ButtonYesNoRewarded;
using VelkorTools::OrvoManager::Advertisements::RewardedButtons::RewardedButtonSwitchSprite;

bool IsWhite(engine::Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }
bool IsNoRed(engine::Color32 c) { return c.r > 110 && c.r < 170 && c.g < 70 && c.b < 70; }

void Save(const engine::Texture& frame, const std::string& name) {
  ASSERT_TRUE(frame.SavePng(engine::Path::Combine(engine::FileSystem::DataFolder(), name)));
  if (const char* folder = std::getenv("QEL_SCREENSHOT_DIR")) frame.SavePng(engine::Path::Combine(folder, name));
}

TEST(RewardedButtonsSceneTest, BothLooksShowOnScreen) {
  Advertisement::ResetStaticStateForTests();
  engine::Engine engine;
  engine::RegisterCoreTypes();
  engine::RegisterUiTypes();
  engine::RegisterRenderTypes();
  Velkor::RegisterTypes();
  VelkorTools::OrvoManager::RegisterTypes();
  engine::FileSystem::CreateFolders(engine::FileSystem::DataFolder());
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/tests/src/VelkorTools/OrvoManager/fixtures");
  engine::Screen::SetSize(540, 960);
  std::string error;
  ASSERT_TRUE(engine.GetService<engine::WindowSystem>().OpenHeadless(540, 960, error)) << error;
  ASSERT_NE(engine::SceneLoader::Get().LoadNow("RewardedButtons/RewardedButtonsScene", -1, error), nullptr) << error;
  engine::RenderSystem& renderer = engine.GetService<engine::RenderSystem>();

  RewardedButtonSwitchSprite* button = engine::FindFirstObjectOfType<RewardedButtonSwitchSprite>();
  ButtonYesNoRewarded* pair = engine::FindFirstObjectOfType<ButtonYesNoRewarded>();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(pair, nullptr);
  // Reference 1080 x 1920 at half size: the icon's centre and a point of the bar above it, the "no"
  // button's right-hand side.
  const int iconX = 270, barY = 690 + 45, noX = 355, noY = 230;

  engine.RunFrames(10);  // no facade in this scene: no video
  std::shared_ptr<engine::Texture> frame = renderer.CaptureFrame();
  ASSERT_TRUE(frame);
  Save(*frame, "rewarded-not-available.png");
  EXPECT_EQ(button->image->Sprite(), "UISprite");
  EXPECT_FALSE(button->button->Interactable());
  EXPECT_FALSE(IsWhite(frame->GetPixel(iconX, barY))) << "the bar is tilted by a step";
  EXPECT_FALSE(IsNoRed(frame->GetPixel(noX, noY))) << "\"no\" is not shown yet";

  button->DebugOnRewardedVideoAvailable();
  engine.RunFrames(90);
  frame = renderer.CaptureFrame();
  ASSERT_TRUE(frame);
  Save(*frame, "rewarded-available.png");
  EXPECT_EQ(button->image->Sprite(), "Knob");
  EXPECT_TRUE(button->button->Interactable());
  EXPECT_TRUE(IsWhite(frame->GetPixel(iconX, barY))) << "the bar stands upright";
  EXPECT_TRUE(IsNoRed(frame->GetPixel(noX, noY))) << "\"no\" has faded in";
  engine::FileSystem::SetContentFolder("");
}

}  // namespace RewardedButtonsSceneTests
