// The tutorial hand: the 2.25 s loop (fade in, glide, fade out and shrink, pause), the caption, a new
// path ignored while running, and stopping.
#include <gtest/gtest.h>

#include "_Game/Scripts/Tutorial/HandTutoController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

class HandTutoControllerTest : public ::testing::Test {
 protected:
  HandTutoControllerTest() {
    HandTutoController::ResetStaticStateForTests();
    SceneObject* overlayObject = SceneObject::Create("HandTuto");
    overlayObject->AddComponent<RectTransform>();
    overlay = overlayObject->AddComponent<CanvasGroup>();
    SceneObject* handObject = SceneObject::Create("Hand");
    hand = handObject->AddComponent<RectTransform>();
    hand->SetParent(&overlayObject->GetTransform(), false);
    handGroup = handObject->AddComponent<CanvasGroup>();
    SceneObject* captionObject = SceneObject::Create("Caption");
    captionObject->AddComponent<RectTransform>()->SetParent(&overlayObject->GetTransform(), false);
    caption = captionObject->AddComponent<Text>();
    caption->SetText("placeholder");
    controller = overlayObject->AddComponent<HandTutoController>();
    controller->SetHand(handGroup);
    controller->SetCaption(caption);
    engine.Step();  // the start: overlay transparent, caption empty
  }

  // The hand's glide position along x from 0 to 100 at t seconds into a loop.
  static float GlideX(float t) { return 100.0f * Easing::Evaluate(Ease::InOutCubic, t / 1.75f); }

  Engine engine;
  CanvasGroup* overlay = nullptr;
  RectTransform* hand = nullptr;
  CanvasGroup* handGroup = nullptr;
  Text* caption = nullptr;
  HandTutoController* controller = nullptr;
};

TEST_F(HandTutoControllerTest, StartsTransparentWithAnEmptyCaption) {
  EXPECT_EQ(overlay->Alpha(), 0.0f);
  EXPECT_EQ(caption->GetText(), "");
  EXPECT_FALSE(controller->IsRunning());
  EXPECT_EQ(HandTutoController::Instance(), controller);
}

TEST_F(HandTutoControllerTest, TheLoopFadesInGlidesFadesOutAndPausesEvery225Seconds) {
  hand->SetLocalScale({2, 2, 2});
  controller->FromToScreen({0, 0}, {100, 0});
  EXPECT_TRUE(controller->IsRunning());
  struct Sample {
    int frame;       // since the call; a loop lasts 135 frames
    float alpha;
    float x;
    float scale;
  };
  const Sample samples[] = {
      {15, 1.0f, GlideX(0.25f), 2.0f},   // faded in, grown back to its own scale
      {60, 1.0f, GlideX(1.0f), 2.0f},    // gliding
      {105, 0.0f, 100.0f, 1.0f},         // glide over: faded out, at its appearing scale
      {120, 0.0f, 100.0f, 1.0f},         // the pause
      {150, 1.0f, GlideX(0.25f), 2.0f},  // the second loop, 0.25 s in
  };
  int frame = 0;
  for (const Sample& s : samples) {
    engine.RunFrames(s.frame - frame);
    frame = s.frame;
    EXPECT_NEAR(handGroup->Alpha(), s.alpha, 1e-3f) << "frame " << s.frame;
    EXPECT_NEAR(hand->AnchoredPosition().x, s.x, 0.05f) << "frame " << s.frame;
    EXPECT_NEAR(hand->LocalScale().x, s.scale, 1e-3f) << "frame " << s.frame;
  }
  EXPECT_EQ(overlay->Alpha(), 1.0f);
}

TEST_F(HandTutoControllerTest, ANewPathWhileRunningIsIgnoredButANewCaptionIsShown) {
  controller->FromToScreen({0, 0}, {100, 0});
  engine.RunFrames(30);
  controller->FromToScreen({500, 500}, {600, 600});
  controller->FromToWorld({1, 2, 3}, {4, 5, 6});
  controller->SetText("Merge!");
  engine.RunFrames(120);  // 0.25 s into the second loop
  EXPECT_NEAR(hand->AnchoredPosition().x, GlideX(0.25f), 0.05f);
  EXPECT_NEAR(hand->AnchoredPosition().y, 0.0f, 1e-4f);
  EXPECT_EQ(caption->GetText(), "Merge!");
}

TEST_F(HandTutoControllerTest, StopEndsTheLoopAndFadesTheOverlayOutButNotWhenIdle) {
  overlay->SetAlpha(0.7f);
  controller->Stop();  // idle: no fade
  engine.RunFrames(30);
  EXPECT_EQ(overlay->Alpha(), 0.7f);

  controller->FromToScreen({0, 0}, {100, 0});
  controller->SetText("Drag forward");
  engine.RunFrames(60);
  controller->Stop();
  EXPECT_FALSE(controller->IsRunning());
  const float stoppedAt = hand->AnchoredPosition().x;
  engine.RunFrames(20);
  EXPECT_EQ(overlay->Alpha(), 0.0f);
  EXPECT_EQ(hand->AnchoredPosition().x, stoppedAt);  // the loop no longer runs
  EXPECT_EQ(caption->GetText(), "Drag forward");

  controller->FromToScreen({0, 0}, {-50, 0});  // idle again: a new path starts
  EXPECT_TRUE(controller->IsRunning());
}

}  // namespace
