// UI tween shortcuts: anchored position, canvas-group fade and image fill read their start when they
// start, land on the end value, and die with their component.
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "UiTestScene.h"

namespace engine::test {
namespace {

class UiTweensTest : public UiTest {
 protected:
  void SetUp() override { canvas = MakeCanvas("Canvas"); }
  Canvas* canvas = nullptr;
};

TEST_F(UiTweensTest, AnchorPosStartsFromWhereTheRectIsWhenItStarts) {
  RectTransform* rect = MakeRect("Hand", canvas, 0, 0, 10, 10);
  Tween tween = UiTweens::AnchorPos(*rect, Vector2(100, 0), 0.5f, true);
  tween.SetEase(Ease::Linear);
  rect->SetAnchoredPosition(Vector2(50, 20));  // moved after the tween was made, before it started
  engine.RunFrames(15);                         // 0.25 s: half way
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(75, 10));
  engine.RunFrames(20);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(100, 0));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(UiTweensTest, FadeAndFillReachTheirEndAndDieWithTheirComponent) {
  RectTransform* panel = MakeRect("Panel", canvas, 0, 0, 10, 10);
  CanvasGroup* group = panel->GetSceneObject().AddComponent<CanvasGroup>();
  Image* bar = MakeImage("Bar", panel, 0, 0, 10, 10);
  Tween fade = UiTweens::Fade(*group, 0.0f, 0.25f);
  Tween fill = UiTweens::FillAmount(*bar, 0.2f, 1.0f);
  engine.RunFrames(20);
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(fill.IsActive());
  EXPECT_TRUE(Tweens::IsTweening(bar));
  Object::Destroy(bar);
  engine.Step();
  engine.Step();
  EXPECT_FALSE(fill.IsActive());
}

}  // namespace
}  // namespace engine::test
