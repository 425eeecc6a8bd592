// The video hand on a screen overlay driven by scripted touches: following the finger, gliding after the
// release, the press circle's fade, the inactive hand, its looks and its tuning commands.
#include <gtest/gtest.h>

#include <cmath>

#include "VelkorTools/MobileInputs/MobileInputs.h"
#include "_Game/Scripts/VideoHand/UAHand.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class UAHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkorTools::MobileInputs::MobileInputs::ResetStaticStateForTests();
    script = &engine.GetService<engine::InputSystem>().UseScriptedSource();
    engine::Canvas* canvas = engine::SceneObject::Create("Overlay")->AddComponent<engine::Canvas>();
    self = Rect("Hand", &canvas->GetTransform());
    pivot = Rect("Pivot", self);
    imageRT = Rect("Image", pivot);
    circleRT = Rect("Circle", pivot);
    hand = self->GetSceneObject().AddComponent<UAHand>();
    hand->self = self;
    hand->pivot = pivot;
    hand->imageRT = imageRT;
    hand->circleRT = circleRT;
    hand->image = imageRT->GetSceneObject().AddComponent<engine::Image>();
    hand->circleImage = circleRT->GetSceneObject().AddComponent<engine::Image>();
    hand->assets = {{"Sprites/HandA", {0, 0}}, {"Sprites/HandB", {5, -5}}, {"Sprites/HandC", {-8, 2}}};
  }
  void TearDown() override { VelkorTools::MobileInputs::MobileInputs::ResetStaticStateForTests(); }

  static engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::SceneObject::Create(name)->AddComponent<engine::RectTransform>();
    rect->SetParent(parent, false);
    return rect;
  }
  Vector3 Cursor() const { return self->Position(); }
  float CircleAlpha() const { return hand->circleImage.Get()->GetColor().a; }
  void PlayScript() {
    while (!script->IsIdle()) engine.Step();
  }

  engine::Engine engine;
  engine::ScriptedInputSource* script = nullptr;
  engine::RectTransform *self = nullptr, *pivot = nullptr, *imageRT = nullptr, *circleRT = nullptr;
  UAHand* hand = nullptr;
};

TEST_F(UAHandTest, TheCursorSitsOnTheHeldFingerAndAfterTheReleaseGlidesBackToItASixthAFrame) {
  script->Press(0, Vector2(600, 300));
  script->Move(0, Vector2(640, 320), 4);
  engine.Step();
  EXPECT_EQ(Cursor(), Vector3(600, 300, 0));
  PlayScript();
  EXPECT_EQ(Cursor(), Vector3(640, 320, 0));
  script->Release(0);
  PlayScript();
  // Pushed away from the finger, it glides back toward where the finger left, not to the corner.
  self->SetPosition(Vector3(40, 20, 0));
  for (int frame = 0; frame < 6; ++frame) {
    const Vector3 before = Cursor();
    engine.Step();
    const Vector3 expected = before + (Vector3(640, 320, 0) - before) * (1.0f / 6.0f);
    EXPECT_NEAR(Cursor().x, expected.x, 1e-3f) << frame;
    EXPECT_NEAR(Cursor().y, expected.y, 1e-3f) << frame;
  }
  engine.RunFrames(120);
  EXPECT_NEAR(Cursor().x, 640.0f, 1e-2f);
  EXPECT_NEAR(Cursor().y, 320.0f, 1e-2f);
}

TEST_F(UAHandTest, TheCircleStaysClearWhileHeldThenFadesInOverTheDurationAndThePivotFollowsTheTuning) {
  hand->size = 3.0f;
  hand->circleSize = 2.0f;
  hand->angle = 30.0f;
  script->Press(0, Vector2(200, 200));
  engine.RunFrames(10);
  EXPECT_NEAR(CircleAlpha(), 1.0f / 60.0f, 1e-3f);  // the animation restarts every held frame
  script->Release(0);
  PlayScript();
  engine.RunFrames(29);
  EXPECT_NEAR(CircleAlpha(), 0.5f, 0.02f);
  EXPECT_TRUE(hand->descending);
  engine.RunFrames(40);
  EXPECT_EQ(CircleAlpha(), 1.0f);
  EXPECT_FALSE(hand->descending);
  EXPECT_EQ(pivot->Position(), self->Position());
  EXPECT_NEAR(pivot->EulerAngles().z, 30.0f, 1e-3f);
  EXPECT_EQ(pivot->LocalScale(), Vector3(3, 3, 3));
  EXPECT_EQ(circleRT->LocalScale(), Vector3(6, 6, 6));
  // A new angle from the inspector turns the pivot at the next frame.
  hand->angle = -60.0f;
  engine.Step();
  EXPECT_NEAR(pivot->EulerAngles().z, 300.0f, 1e-3f);
}

// With nothing changed the pivot is posed with the same values every frame: each frame must still be a pose
// change, and the pivot must be put where it belongs once it or its parent moved in between.
TEST_F(UAHandTest, AStillPivotIsPosedEveryFrameAndPutBackAfterItOrItsParentMoved) {
  hand->size = 3.0f;
  hand->angle = 30.0f;
  engine.RunFrames(3);
  const auto expectPosed = [this](const char* when) {
    EXPECT_LT(Vector3::Distance(pivot->Position(), self->Position()), 1e-3f) << when;
    EXPECT_NEAR(pivot->EulerAngles().z, 30.0f, 1e-3f) << when;
    EXPECT_EQ(pivot->LocalScale(), Vector3(3, 3, 3)) << when;
  };
  expectPosed("still");
  const uint64_t version = pivot->PoseVersion();
  engine.Step();
  EXPECT_NE(pivot->PoseVersion(), version);

  pivot->SetLocalPosition(Vector3(99, 99, 0));
  pivot->SetLocalScale(Vector3(1, 1, 1));
  pivot->SetLocalEulerAngles(Vector3(0, 0, 5));
  engine.Step();
  expectPosed("after it was moved");
  self->SetRotation(engine::Quaternion::Euler(Vector3(0, 0, 20)));  // turns in place: the same arguments
  engine.Step();
  expectPosed("after its parent turned");
}

TEST_F(UAHandTest, AnInactiveHandStaysWhereItIsIgnoresPressesAndKeepsItsCircle) {
  script->Tap(0, Vector2(100, 100));
  PlayScript();
  engine.RunFrames(30);
  const float circle = CircleAlpha();
  hand->Deactivate();
  script->Drag(0, Vector2(900, 900), Vector2(950, 900), 5);
  PlayScript();
  engine.RunFrames(30);
  EXPECT_EQ(Cursor(), Vector3(100, 100, 0));
  EXPECT_EQ(CircleAlpha(), circle);
}

TEST_F(UAHandTest, ActivateShowsThePivotAndTheImageIsTransparentAfterADeactivation) {
  pivot->GetSceneObject().SetActive(false);
  hand->active = false;
  engine.Step();
  hand->Activate();  // after a finished (never started) animation: fully visible
  EXPECT_TRUE(pivot->GetSceneObject().ActiveSelf());
  EXPECT_EQ(hand->image.Get()->GetColor().a, 1.0f);
  EXPECT_TRUE(hand->descending);
  hand->Deactivate();
  hand->Activate();  // the timer was just reset to the whole duration
  EXPECT_EQ(hand->image.Get()->GetColor().a, 0.0f);
}

TEST_F(UAHandTest, ChangeCyclesTheLooksAndAHandWithoutLooksKeepsItsImage) {
  for (const int expected : {1, 2, 0, 1}) {
    hand->Change();
    EXPECT_EQ(hand->index, expected);
  }
  engine.Step();
  EXPECT_EQ(hand->image.Get()->Sprite(), "Sprites/HandB");
  EXPECT_EQ(imageRT->LocalPosition(), Vector3(5, -5, 0));

  hand->assets.clear();
  hand->image.Get()->SetSprite("Sprites/Own");
  hand->Change();
  EXPECT_EQ(hand->index, 0);
  engine.Step();
  EXPECT_EQ(hand->image.Get()->Sprite(), "Sprites/Own");
}

}  // namespace
