// The iris: closing and opening times from the current scale, which movement's end is called, the cover's
// touch blocking, and the transition screen hidden after the opening's own end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/Menus/MenuManager.h"
#include "Zub/UITransition.h"
#include "_Game/Scripts/Menus/TransitionMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskHole.h"

namespace {

using Qel::Menus::TransitionMenu;
using VelkorTools::Menus::Menu;
using VelkorTools::Menus::MenuManager;
using Zub::UITransition;

// Builds a small menu tree, with the transition screen under the root, the iris under the screen
// and the hole under the iris, and registers the screen with a menu manager. A hole scale of 5 is
// fully open and 0 is closed; tests start a movement, step game time and read that scale.
class UITransitionTest : public ::testing::Test {
 protected:
  UITransitionTest() {
    MenuManager::ResetStaticStateForTests();
    engine::SceneObject* root = engine::SceneObject::Create("Menus");
    engine::SceneObject* screen = engine::SceneObject::Create("TransitionMenu");
    screen->GetTransform().SetParent(&root->GetTransform());
    m_menu = screen->AddComponent<TransitionMenu>();
    engine::SceneObject* cover = engine::SceneObject::Create("Iris");
    cover->GetTransform().SetParent(&screen->GetTransform());
    m_cover = cover->AddComponent<engine::Image>();
    // Starts off so that a later true can only come from the closing.
    m_cover->SetRaycastTarget(false);
    m_iris = cover->AddComponent<UITransition>();
    engine::SceneObject* hole = engine::SceneObject::Create("Hole");
    hole->GetTransform().SetParent(&cover->GetTransform());
    hole->AddComponent<engine::Image>();
    hole->AddComponent<engine::MaskHole>();
    m_hole = &hole->GetTransform();
    m_hole->SetLocalScale({5, 5, 5});
    m_iris->SetCover(m_cover);
    m_iris->SetHole(m_hole);
    m_menu->SetUITransition(m_iris);

    m_manager = root->AddComponent<MenuManager>();
    m_manager->MenuList().transitionMenu = m_menu;
    // The screen begins shown, otherwise a test could not see the opening hide it.
    m_menu->ShowImmediately(nullptr, false);
  }
  // The destructor body runs before the members are destroyed, so the static state is cleared
  // while the engine still lives.
  ~UITransitionTest() override { MenuManager::ResetStaticStateForTests(); }

  float HoleScale() const { return m_hole->LocalScale().x; }
  // Steps until `seconds` of game time have passed since now.
  void RunFor(double seconds) {
    // The small margin stops rounding in the summed frame times from costing one extra step.
    const double end = engine::Time::GameTimeAsDouble() + seconds - 1e-6;
    while (engine::Time::GameTimeAsDouble() < end) m_engine.Step();
  }

  // Members are built before the constructor body, so the engine is there when the objects are
  // created. Declared first, it is also destroyed last.
  engine::Engine m_engine;
  engine::LogCapture m_log;
  MenuManager* m_manager = nullptr;
  TransitionMenu* m_menu = nullptr;
  engine::Image* m_cover = nullptr;
  UITransition* m_iris = nullptr;
  engine::Transform* m_hole = nullptr;
};

TEST_F(UITransitionTest, ClosingFromOpenShrinksTheHoleAtConstantSpeedAndBlocksTouches) {
  int closed = 0;
  m_iris->DOTransitionIn([&closed] { ++closed; });
  EXPECT_TRUE(m_cover->RaycastTarget());
  m_engine.Step();  // the tween reads its start here
  RunFor(0.25);
  // A full closing takes 0.5 s, so half the time leaves half of 5. One frame at 60 a second moves
  // the hole about 0.17, which the 0.2 tolerance covers.
  EXPECT_NEAR(HoleScale(), 2.5f, 0.2f);
  EXPECT_EQ(closed, 0);
  RunFor(0.25);
  EXPECT_FLOAT_EQ(HoleScale(), 0.0f);
  EXPECT_EQ(closed, 1);
  // Further frames would reveal an end callback that fires twice.
  m_engine.RunFrames(10);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(m_cover->RaycastTarget());  // still covered until the next opening ends
}

TEST_F(UITransitionTest, AnOpeningThatInterruptsAClosingReversesItFromWhereItStands) {
  int closed = 0;
  int opened = 0;
  m_iris->DOTransitionIn([&closed] { ++closed; });
  m_engine.Step();
  RunFor(0.25);
  const float from = HoleScale();
  m_iris->DOTransitionOut([&opened] { ++opened; });
  m_engine.Step();
  RunFor(0.25);
  // The opening takes its full 0.5 s even over a shorter way: from about 2.5, half the time gives
  // 2.5 + 2.5 / 2 = 3.75. A jump back to 0 or a run at the closing's speed would miss this.
  EXPECT_NEAR(HoleScale(), from + (5.0f - from) / 2.0f, 0.2f);
  RunFor(0.25);
  EXPECT_FLOAT_EQ(HoleScale(), 5.0f);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);  // the closing's end never comes
}

TEST_F(UITransitionTest, TheScreenHidesOnlyAfterTheOpeningsOwnEndAndTheCoverLetsTouchesThrough) {
  std::vector<std::string> order;
  m_iris->DOTransitionIn(nullptr);
  // Longer than the 0.5 s movement, so the closing is complete before the opening starts.
  RunFor(0.6);
  m_iris->DOTransitionOut([&] {
    // The state is recorded inside the callback, because the cover and the screen change only
    // after it; checks made after the run could not show that order.
    order.push_back(std::string("opened, cover ") + (m_cover->RaycastTarget() ? "blocking" : "open") + ", menu " +
                    (m_menu->IsShownOrAlmost() ? "shown" : "hidden"));
  });
  RunFor(0.6);
  EXPECT_EQ(order, std::vector<std::string>{"opened, cover blocking, menu shown"});
  EXPECT_FALSE(m_cover->RaycastTarget());
  EXPECT_EQ(m_menu->State(), Menu::States::Hidden);
}

TEST_F(UITransitionTest, DisplaySetsTheIrisAtOnceAndDropsTheRunningMovement) {
  int opened = 0;
  m_iris->DOTransitionOut([&opened] { ++opened; });
  m_iris->Display(true);
  EXPECT_FLOAT_EQ(HoleScale(), 0.0f);
  // Twice the length of a movement: an opening that survived Display would have reopened the hole
  // and called back by now.
  RunFor(1.0);
  EXPECT_EQ(opened, 0);
  EXPECT_FLOAT_EQ(HoleScale(), 0.0f);
  m_iris->Display(false);
  EXPECT_FLOAT_EQ(HoleScale(), 5.0f);
  EXPECT_FALSE(m_cover->RaycastTarget());  // Display leaves the touch setting alone
}

TEST_F(UITransitionTest, WithoutAMenuManagerTheOpeningStillEnds) {
  // The fixture's menu, cover and hole pointers belong to this object's tree, so the test uses
  // none of them from here on and builds its own iris.
  engine::Object::DestroyImmediate(&m_manager->GetSceneObject());
  MenuManager::ResetStaticStateForTests();
  engine::SceneObject* cover = engine::SceneObject::Create("Lonely");
  UITransition* iris = cover->AddComponent<UITransition>();
  engine::SceneObject* hole = engine::SceneObject::Create("Hole");
  // No cover is set on this iris, so the opening must also end without one.
  iris->SetHole(&hole->GetTransform());
  int opened = 0;
  iris->DOTransitionOut([&opened] { ++opened; });
  RunFor(0.6);
  EXPECT_EQ(opened, 1);
  // The capture has run since the fixture was built, so an error logged at any point in the test
  // counts.
  EXPECT_EQ(m_log.Count(engine::LogType::Error) + m_log.Count(engine::LogType::Exception), 0);
}

}  // namespace
