// Virtual cameras and the brain: priority and ties, blend timing and styles, per-pair blends, blending
// from a deactivated or blending camera, the running blend rewritten, follow and look-at targets, and the
// brain's place in the frame (after tweens, before after-updates).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() {
    SceneObject* rendering = SceneObject::Create("Main Camera");
    camera = rendering->AddComponent<Camera>();
    brain = rendering->AddComponent<CameraBrain>();
    CameraBlendDefinition blend;
    blend.style = CameraBlendStyle::Linear;
    blend.time = 0.5f;
    brain->SetDefaultBlend(blend);
    brain->BlendFinished().AddListener([this](VirtualCamera* to) {
      finished.push_back(to->Name() + "@" + std::to_string(Time::FrameCount()));
    });
  }

  VirtualCamera* MakeCamera(const std::string& name, const Vector3& position, int priority) {
    VirtualCamera* v = SceneObject::Create(name)->AddComponent<VirtualCamera>();
    v->GetTransform().SetPosition(position);
    v->SetPriority(priority);
    return v;
  }

  float CameraX() const { return camera->GetTransform().Position().x; }

  Engine engine;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  std::vector<std::string> finished;
};

TEST_F(CameraBrainTest, HighestPriorityLiveCameraWinsAndATieGoesToTheLatestActivated) {
  VirtualCamera* low = MakeCamera("low", {1, 0, 0}, 5);
  VirtualCamera* high = MakeCamera("high", {2, 0, 0}, 20);
  engine.Step();  // the first camera is a cut
  EXPECT_EQ(brain->ActiveVirtualCamera(), high);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(CameraX(), 2.0f);

  low->SetPriority(20);  // a tie: high was activated later
  engine.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), high);
  low->SetEnabled(false);
  low->SetEnabled(true);  // now low is the latest activated
  engine.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), low);
  low->GetSceneObject().SetActive(false);  // no longer live
  engine.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), high);
}

TEST_F(CameraBrainTest, ABlendRunsFromTheDeactivatedOutgoingCameraForItsTimeAndItsEndIsRaised) {
  VirtualCamera* a = MakeCamera("a", {0, 0, 0}, 1);
  VirtualCamera* b = MakeCamera("b", {10, 0, 0}, -1);
  b->SetFieldOfView(40.0f);
  engine.Step();
  // The switch as a camera manager makes it: the outgoing camera is deactivated in the same frame.
  a->GetSceneObject().SetActive(false);
  b->SetPriority(1);
  engine.Step();  // frame 2: the blend starts at weight 0
  ASSERT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveBlend()->duration, 0.5f);
  EXPECT_EQ(CameraX(), 0.0f);
  engine.RunFrames(15);
  EXPECT_NEAR(CameraX(), 5.0f, 1e-3f);
  EXPECT_NEAR(camera->FieldOfView(), 50.0f, 1e-3f);
  engine.RunFrames(14);
  EXPECT_TRUE(finished.empty());
  engine.Step();  // frame 32: 0.5 s after the switch
  EXPECT_EQ(finished, (std::vector<std::string>{"b@32"}));
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(CameraX(), 10.0f);
  EXPECT_EQ(camera->FieldOfView(), 40.0f);
}

TEST_F(CameraBrainTest, StylesShapeTheBlendAndPairRulesBeatTheDefault) {
  CameraBlendDefinition definition;
  struct Case {
    CameraBlendStyle style;
    float at;  // weight at the fraction 0.25
  };
  const Case cases[] = {{CameraBlendStyle::Linear, 0.25f}, {CameraBlendStyle::EaseInOut, 0.15625f},
                        {CameraBlendStyle::Cut, 1.0f}};
  for (const Case& c : cases) {
    definition.style = c.style;
    EXPECT_NEAR(definition.Weight(0.25f), c.at, 1e-5f) << static_cast<int>(c.style);
  }
  // Ease-in arrives gently, ease-out leaves gently; both end at 1.
  definition.style = CameraBlendStyle::EaseIn;
  EXPECT_GT(definition.Weight(0.5f), 0.5f);
  definition.style = CameraBlendStyle::EaseOut;
  EXPECT_LT(definition.Weight(0.5f), 0.5f);
  definition.style = CameraBlendStyle::Custom;
  definition.curve = AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_EQ(definition.Weight(0.75f), 1.0f);  // clamped

  VirtualCamera* a = MakeCamera("a", {0, 0, 0}, 1);
  VirtualCamera* b = MakeCamera("b", {0, 0, 0}, 0);
  CameraBlendRule anyToB{"", "b", {CameraBlendStyle::Linear, 3.0f, {}}};
  CameraBlendRule aToB{"a", "b", {CameraBlendStyle::Linear, 1.0f, {}}};
  CameraBlendRule cut{"b", "", {CameraBlendStyle::Cut, 1.0f, {}}};
  brain->SetCustomBlends({anyToB, aToB, cut});
  EXPECT_EQ(brain->BlendBetween(a, b).time, 1.0f);
  EXPECT_EQ(brain->BlendBetween(nullptr, b).time, 3.0f);
  EXPECT_EQ(brain->BlendBetween(a, a).time, 0.5f);  // the default
  engine.Step();
  b->SetPriority(2);
  engine.Step();
  EXPECT_EQ(brain->ActiveBlend()->duration, 1.0f);
  a->SetPriority(3);
  engine.Step();
  EXPECT_FALSE(brain->IsBlending());  // b to anything cuts
}

TEST_F(CameraBrainTest, TheRunningBlendCanBeRetimedAndASwitchMidBlendStartsFromWhereItIs) {
  CameraBlendDefinition slow;
  slow.style = CameraBlendStyle::Linear;
  slow.time = 2.0f;
  brain->SetDefaultBlend(slow);
  VirtualCamera* a = MakeCamera("a", {0, 0, 0}, 1);
  VirtualCamera* b = MakeCamera("b", {20, 0, 0}, 0);
  engine.Step();
  b->SetPriority(2);
  engine.RunFrames(61);  // 1 s into the 2 s blend
  CameraBlend* blend = brain->ActiveBlend();
  ASSERT_NE(blend, nullptr);
  EXPECT_NEAR(CameraX(), 10.0f, 1e-3f);
  // Shortened to 0.1 s keeping the fraction done: 0.05 s of 0.1 s.
  blend->timeInBlend = blend->timeInBlend / blend->duration * 0.1f;
  blend->duration = 0.1f;
  engine.RunFrames(3);
  EXPECT_TRUE(brain->IsBlending());
  engine.Step();
  EXPECT_EQ(finished.size(), 1u);

  a->SetPriority(5);
  engine.RunFrames(31);  // the switch frame, then 0.5 s of the 2 s back toward a
  const float midway = CameraX();
  EXPECT_NEAR(midway, 15.0f, 1e-3f);
  b->SetPriority(9);  // interrupts: starts from the pose shown, not from a
  engine.Step();
  EXPECT_NEAR(CameraX(), midway, 1e-3f);
  engine.RunFrames(120);
  EXPECT_NEAR(CameraX(), 20.0f, 1e-4f);
}

TEST_F(CameraBrainTest, TargetsPlaceTheCameraAndTheBrainRunsAfterTweensAndBeforeAfterUpdates) {
  Transform& hero = SceneObject::Create("hero")->GetTransform();
  Transform& castle = SceneObject::Create("castle")->GetTransform();
  castle.SetPosition({0, 0, 50});
  VirtualCamera* follow = MakeCamera("follow", {0, 0, 0}, 1);
  follow->SetFollowTarget(&hero);
  follow->SetLookAtTarget(&castle);
  follow->SetFollowOffset({0, 5, -10});

  class Recorder : public Component {
   public:
    Camera* camera = nullptr;
    std::vector<float> seen;

   protected:
    void LateUpdate() override { seen.push_back(camera->GetTransform().Position().x); }
  };
  Recorder* recorder = SceneObject::Create("recorder")->AddComponent<Recorder>();
  recorder->camera = camera;
  Tweens::MoveX(hero, 6.0f, 0.1f).SetEase(Ease::Linear);
  engine.RunFrames(6);
  // Each after-update saw the camera where this frame's tween put the hero.
  ASSERT_EQ(recorder->seen.size(), 6u);
  EXPECT_NEAR(recorder->seen[2], 3.0f, 1e-3f);
  EXPECT_NEAR(recorder->seen[5], 6.0f, 1e-4f);
  const Transform& view = camera->GetTransform();
  EXPECT_NEAR(view.Position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(view.Forward(), castle.Position() - view.Position()), 0.0f, 0.05f);
}

// A camera that follows a still target is placed at the same pose frame after frame. Each placement must
// still be a pose change, and land where a fresh set would put it once its parents or its own transform
// moved in between; the brain must show where a camera is now, also after leaving it and coming back.
TEST_F(CameraBrainTest, AStillFollowingCameraIsPosedEveryFrameAndFollowsWhatMovesItsParentsOrItself) {
  CameraBlendDefinition cut;
  cut.style = CameraBlendStyle::Cut;
  brain->SetDefaultBlend(cut);
  Transform& rig = SceneObject::Create("rig")->GetTransform();
  Transform& hero = SceneObject::Create("hero")->GetTransform();
  hero.SetPosition({1, 0, 2});
  VirtualCamera* follow = MakeCamera("follow", {0, 0, 0}, 5);
  follow->GetTransform().SetParent(&rig);
  follow->SetFollowTarget(&hero);
  follow->SetFollowOffset({0, 5, -10});
  Transform& view = follow->GetTransform();
  const auto expectPlacedAt = [&](const Vector3& expected, const char* when) {
    EXPECT_LT(Vector3::Distance(view.Position(), expected), 1e-4f) << when;
    EXPECT_EQ(camera->GetTransform().Position(), view.Position()) << when;
  };
  engine.RunFrames(3);
  expectPlacedAt({1, 5, -8}, "still");
  const uint64_t version = view.PoseVersion();
  const uint64_t poseChanges = Transform::PoseChangeCount();
  engine.Step();
  EXPECT_NE(view.PoseVersion(), version);
  EXPECT_GT(Transform::PoseChangeCount(), poseChanges);

  rig.SetPositionAndRotation({3, 1, 0}, Quaternion::Euler(0, 40, 0));
  engine.Step();
  expectPlacedAt({1, 5, -8}, "after the parent moved and turned");
  view.SetLocalPosition({50, 50, 50});
  engine.Step();
  expectPlacedAt({1, 5, -8}, "after it was moved itself");

  // Left for a camera of higher priority, moved while not shown, then still again, then shown again.
  VirtualCamera* other = MakeCamera("other", {0, 30, 0}, 10);
  engine.Step();
  EXPECT_EQ(camera->GetTransform().Position(), other->GetTransform().Position());
  hero.SetPosition({-4, 0, 6});
  engine.RunFrames(3);
  other->SetPriority(0);
  engine.Step();
  expectPlacedAt({-4, 5, -4}, "shown again");
}

TEST_F(CameraBrainTest, LensFieldOfViewIsClampedIntoItsRange) {
  LogCapture log;
  VirtualCamera* v = MakeCamera("v", {0, 0, 0}, 1);
  v->SetFieldOfView(200.0f);
  EXPECT_EQ(v->Lens().fieldOfView, 179.0f);
  v->SetFieldOfView(-5.0f);
  CameraLens lens;
  lens.fieldOfView = 0.0f;
  lens.orthographicSize = 3.0f;
  v->SetLens(lens);
  EXPECT_EQ(v->Lens().fieldOfView, 179.0f);
  EXPECT_EQ(v->Lens().orthographicSize, 3.0f);
  EXPECT_EQ(log.Count(LogType::Warning), 3);
}

}  // namespace
