// Touches become clicks and drags: a click needs the press and release on the same object; a drag past
// the threshold goes to the drag handler and cancels the click; enter, exit, select and state looks.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "UiTestScene.h"

namespace engine::test {
namespace {

class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    events = MakeEventSystem();
    canvas = MakeCanvas("Canvas");
    image = MakeImage("Button", canvas, 100, 100, 200, 100);
    button = image->GetSceneObject().AddComponent<Button>();
    button->OnClick().AddListener([this] { ++clicks; });
  }
  void Run(int frames) { engine.RunFrames(frames); }

  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(EventSystemTest, ATapClicksOnceAndAReleaseElsewhereDoesNot) {
  script.Tap(0, {150, 150});
  Run(3);
  EXPECT_EQ(clicks, 1);
  script.Press(0, {150, 150});
  script.Move(0, {600, 600}, 1);
  script.Release(0);
  Run(4);
  EXPECT_EQ(clicks, 1);
  // Pressed elsewhere and released over the button: no click either.
  script.Press(0, {600, 600});
  script.Move(0, {150, 150}, 1);
  script.Release(0);
  Run(4);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NoClickWhenNotInteractableOrBehindABlocker) {
  CanvasGroup* group = image->GetSceneObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_EQ(image->RendererColor(), ColorBlock().disabledColor);
  script.Tap(0, {150, 150});
  Run(3);
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  // A transparent full-screen image on a higher canvas swallows the touch.
  Canvas* top = MakeCanvas("Blocker", 999999);
  MakeImage("Cover", top, 0, 0, 1000, 2000)->SetColor(Color::Clear());
  script.Tap(0, {150, 150});
  Run(3);
  EXPECT_EQ(clicks, 0);
  top->GetSceneObject().SetActive(false);
  script.Tap(0, {150, 150});
  Run(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressedLookAndSelectionFollowThePointer) {
  script.Press(0, {150, 150});
  Run(1);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(image->RendererColor(), ColorBlock().pressedColor);
  EXPECT_EQ(events->CurrentSelectedGameObject(), &button->GetSceneObject());
  script.Release(0);
  Run(1);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Selected);
  // Pressing empty space clears the selection.
  script.Tap(0, {900, 1900});
  Run(2);
  EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(EventSystemTest, EnterAndExitReachTheObjectAndItsParents) {
  std::vector<std::string> trace;
  auto listen = [&trace](SceneObject& o, UiEvent kind, const std::string& tag) {
    EventTrigger* trigger = o.GetComponent<EventTrigger>();
    if (!trigger) trigger = o.AddComponent<EventTrigger>();
    trigger->Entry(kind)->AddListener([&trace, tag] { trace.push_back(tag); });
  };
  Image* panel = MakeImage("Panel", canvas, 500, 500, 300, 300);
  Image* inner = MakeImage("Inner", panel, 0, 0, 100, 100);
  listen(panel->GetSceneObject(), c_uiPointerEnter, "panel enter");
  listen(inner->GetSceneObject(), c_uiPointerEnter, "inner enter");
  listen(panel->GetSceneObject(), c_uiPointerExit, "panel exit");
  script.Press(0, {550, 550});
  script.Move(0, {750, 750}, 1);  // still in the panel, out of the inner rect
  script.Release(0);
  Run(4);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner enter", "panel enter", "panel exit"}));
}

TEST_F(EventSystemTest, DraggingAScrollViewMovesItsContentAndCancelsTheClick) {
  RectTransform* viewport = MakeRect("Viewport", canvas, 100, 300, 400, 400);
  viewport->GetSceneObject().AddComponent<Image>();
  ScrollRect* scroll = viewport->GetSceneObject().AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  RectTransform* content = MakeRect("Content", viewport, 0, -600, 400, 1000);  // top aligned with the view
  scroll->SetContent(content);
  Image* row = MakeImage("Row", content, 0, 800, 400, 100);
  Button* rowButton = row->GetSceneObject().AddComponent<Button>();
  int rowClicks = 0;
  rowButton->OnClick().AddListener([&rowClicks] { ++rowClicks; });
  std::vector<Vector2> positions;
  scroll->OnValueChanged().AddListener([&positions](const Vector2& p) { positions.push_back(p); });
  Run(1);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
  // A tap without moving clicks the row (at y 500 to 600 on screen).
  script.Tap(0, {300, 550});
  Run(3);
  EXPECT_EQ(rowClicks, 1);

  // Drag up by 300 pixels in steps of 50, starting on the row: the row is not clicked and the content
  // follows from where the drag began (the first step, which crossed the threshold, is not scrolled).
  script.Drag(0, {300, 550}, {300, 850}, 6);
  Run(9);
  EXPECT_EQ(rowClicks, 1);
  EXPECT_NEAR(content->AnchoredPosition().y, -600 + 250, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 350.0f / 600.0f, 1e-4f);
  EXPECT_FALSE(positions.empty());
  // Dragging far past the end is held at the end.
  script.Drag(0, {300, 350}, {300, 1350}, 4);
  Run(7);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(EventSystemTest, ElasticContentSpringsBackAfterRelease) {
  RectTransform* viewport = MakeRect("Viewport", canvas, 100, 300, 400, 400);
  viewport->GetSceneObject().AddComponent<Image>();
  ScrollRect* scroll = viewport->GetSceneObject().AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetInertia(false);
  RectTransform* content = MakeRect("Content", viewport, 0, -600, 400, 1000);
  scroll->SetContent(content);
  // Pull down past the top: the content follows less than the finger.
  script.Drag(0, {300, 500}, {300, 300}, 4);
  Run(6);
  const float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, -600.0f);
  EXPECT_GT(pulled, -800.0f);
  Run(120);
  EXPECT_NEAR(content->AnchoredPosition().y, -600.0f, 1.0f);
}

}  // namespace
}  // namespace engine::test
