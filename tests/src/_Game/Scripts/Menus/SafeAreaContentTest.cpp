// The first scene's screens on a phone with a notch and a banner: the in-game, win and fill-box screens
// keep their content inside the safe area above the banner, while the win backdrop and the transition
// cover still cover the whole screen.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"

#include <string>
#include <vector>

#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "_Game/Scripts/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

using VelkorTools::Menus::Menu;
using VelkorTools::Menus::MenuManager;
using VelkorTools::Menus::Utils::SafeArea;

// The screen-pixel rectangle a rect covers (overlay canvases place their children in screen pixels).
engine::Rect ScreenRectOf(const engine::RectTransform& rect) {
  engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.5f);
  EXPECT_NEAR(actual.y, expected.y, 0.5f);
  EXPECT_NEAR(actual.width, expected.width, 0.5f);
  EXPECT_NEAR(actual.height, expected.height, 0.5f);
}

class SafeAreaContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_test_support::ResetGameProcessState();
    Qel::Boot::RegisterAllTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    m_engine.RunStartupHooks(Qel::Boot::StartupHooks());  // the build settings and the SDK, as the app has them
  }
  void TearDown() override {
    engine::FileSystem::SetContentFolder("");
    qel_test_support::ResetGameProcessState();
  }
  engine::Engine m_engine;
};

TEST_F(SafeAreaContentTest, ScreensKeepTheirContentInsideTheSafeAreaAboveTheBanner) {
  engine::LogCapture log;
  engine::Screen::SetSize(1080, 2340);
  engine::Screen::SetSafeArea({0, 60, 1080, 2220});
  SafeArea::AdsHeightChanged(150);
  ASSERT_TRUE(Qel::Boot::LoadFirstScene());
  // The screens alone: the game loop would start showing and hiding them on the first frame.
  engine::FindFirstObjectOfType<Qel::GameManager>()->SetEnabled(false);
  MenuManager* manager = MenuManager::Instance();
  ASSERT_NE(manager, nullptr);
  const VelkorTools::Menus::MenuList& list = manager->MenuList();
  const std::vector<Menu*> fitted = {list.InGameMenu(), list.WinMenu(), list.FillBoxMenu()};
  for (Menu* menu : {fitted[0], fitted[1], fitted[2], static_cast<Menu*>(list.TransitionMenu())}) {
    ASSERT_NE(menu, nullptr);
    menu->ShowImmediately(nullptr, false);
  }
  m_engine.RunFrames(3);

  const engine::Rect screen{0, 0, 1080, 2340};
  const engine::Rect aboveBanner{0, 210, 1080, 2070};
  for (Menu* menu : fitted) {
    SCOPED_TRACE(menu->GetSceneObject().Name());
    SafeArea* area = menu->GetComponentInChildren<SafeArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetTransform().Parent()->GetSceneObject().Name(), "Body");
    ExpectRect(ScreenRectOf(area->GetRectTransform()), aboveBanner);
    // Everything the screen shows, but the win backdrop, sits inside it.
    for (engine::Transform* child : area->GetTransform().Parent()->Children()) {
      if (child != &area->GetTransform()) {
        EXPECT_EQ(child->GetSceneObject().Name(), "Backdrop");
        ExpectRect(ScreenRectOf(*engine::RectTransform::Of(child)), screen);
      }
    }
  }
  EXPECT_EQ(list.TransitionMenu()->GetComponentInChildren<SafeArea>(), nullptr);
  const engine::SceneObject* iris = engine::SceneObject::Find("Iris");
  ASSERT_NE(iris, nullptr);
  ExpectRect(ScreenRectOf(*engine::RectTransform::Of(&iris->GetTransform())), screen);

  // The banner hides: the content takes the whole safe area again.
  SafeArea::AdsHeightChanged(0);
  m_engine.Step();
  ExpectRect(ScreenRectOf(list.WinMenu()->GetComponentInChildren<SafeArea>()->GetRectTransform()), {0, 60, 1080, 2220});
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
