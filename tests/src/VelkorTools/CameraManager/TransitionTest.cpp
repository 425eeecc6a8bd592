// Blend transitions: durations derived from speed (and the ones that become cuts), progression and the
// end callback on the unscaled clock, and retiming the brain's blend in progress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CameraFixture.h"
#include "engine/core/Log.h"

namespace camera_test {
namespace {

constexpr float c_inf = std::numeric_limits<float>::infinity();
constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();

using TransitionTest = CameraFixture;

TEST_F(TransitionTest, DurationFromSpeedCoversTheDistanceAndBecomesACutWhenItCannotEnd) {
  ManagedCamera* target = MakeCamera("Target", {0, 0, 20});  // the manager's object is at the origin
  struct Case {
    float speed;
    float maxDuration;
    float expected;
  };
  const Case cases[] = {
      {5.0f, c_inf, 4.0f},  {5.0f, 1.0f, 1.0f},  {40.0f, 1.0f, 0.5f},
      {0.0f, 2.0f, 2.0f},   {-3.0f, 2.0f, 2.0f}, {c_nan, 2.0f, 2.0f},  // no usable speed keeps the maximum
      {0.0f, c_inf, 0.0f},  {-3.0f, c_inf, 0.0f},                     // ... and without one it is a cut
      {5.0f, -1.0f, 0.0f},  {5.0f, c_nan, 0.0f},
  };
  LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(manager->DurationFromSpeed(target, c.speed, c.maxDuration), c.expected)
        << "speed " << c.speed << ", maximum " << c.maxDuration;
  }
  EXPECT_TRUE(log.Contains(LogType::Warning, "is not positive"));
}

TEST_F(TransitionTest, TransitionBySpeedSetsTheBrainsBlendAndCallsBackWhenItEnds) {
  ManagedCamera* near = MakeCamera("Near");
  ManagedCamera* far = MakeCamera("Far", {0, 0, 20});
  manager->Transition(near, defaultTransition);
  far->TransitionBySpeed(40.0f, CameraBlendStyle::EaseOut, Record("far"));
  EXPECT_EQ(brain->DefaultBlend().time, 0.5f);
  EXPECT_EQ(brain->DefaultBlend().style, CameraBlendStyle::EaseOut);
  engine.RunFrames(29);
  EXPECT_TRUE(calls.empty());
  engine.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"far@30"}));

  // Without a speed or a maximum the blend is a cut: the callback runs inside the switch.
  near->TransitionBySpeed(0.0f, Record("near"));
  EXPECT_EQ(calls.back(), "near@30");
  EXPECT_TRUE(brain->DefaultBlend().IsCut());
}

TEST_F(TransitionTest, AnUnplayableDurationIsACutAndAZeroOneEndsInsidePlay) {
  ManagedCamera* a = MakeCamera("A");
  ManagedCamera* b = MakeCamera("B");
  manager->Transition(a, defaultTransition);
  LogCapture log;
  for (const float duration : {0.0f, -1.0f, c_inf, c_nan}) {
    calls.clear();
    ManagedCamera* to = manager->CurrentManagedCamera() == a ? b : a;
    Transition* asset = Transition::Create(duration, CameraBlendStyle::Linear);
    manager->Transition(to, asset, Record("end"));
    EXPECT_EQ(calls, (std::vector<std::string>{"end@0"})) << duration;
    EXPECT_EQ(brain->DefaultBlend().time, 0.0f) << duration;
    EXPECT_TRUE(std::isnan(duration) ? std::isnan(asset->Duration()) : asset->Duration() == duration)
        << "the asset keeps its value";
  }
  EXPECT_TRUE(log.Contains(LogType::Warning, "can't be played"));
}

TEST_F(TransitionTest, ProgressionCountsUnscaledTimeEvenWhenTheGameClockIsSlowed) {
  ManagedCamera* a = MakeCamera("A");
  ManagedCamera* b = MakeCamera("B");
  manager->Transition(a, defaultTransition);
  Time::SetTimeScale(0.25f);
  manager->Transition(b, Transition::Create(1.0f, CameraBlendStyle::Linear), Record("b"));
  engine.RunFrames(30);
  EXPECT_TRUE(calls.empty());
  engine.RunFrames(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"b@60"}));
}

// Halfway through a 2 s blend (1 s spent, 1 s left).
struct RetimeCase {
  float duration;
  Transition::UpdateDurationTypes type;
  float expectedTime;
  float expectedDuration;
};

class RetimeTest : public CameraFixture, public ::testing::WithParamInterface<RetimeCase> {};

TEST_P(RetimeTest, RetimingKeepsTheFractionDoneWhenItsKindAllowsIt) {
  const RetimeCase& c = GetParam();
  ManagedCamera* a = MakeCamera("A");
  ManagedCamera* b = MakeCamera("B", {10, 0, 0});
  manager->Transition(a, defaultTransition);
  engine.Step();
  manager->Transition(b, Transition::Create(2.0f, CameraBlendStyle::Linear), Record("b"));
  engine.RunFrames(61);  // the brain starts the blend in the first frame, then 60 frames of 1/60 s
  CameraBlend* blend = brain->ActiveBlend();
  ASSERT_NE(blend, nullptr);
  ASSERT_NEAR(blend->timeInBlend, 1.0f, 1e-4f);

  manager->UpdateCurrentTransitionDuration(c.duration, c.type);
  EXPECT_NEAR(blend->timeInBlend, c.expectedTime, 1e-4f);
  EXPECT_EQ(blend->duration, c.expectedDuration);
  // The callback keeps the transition's own time: 2 s after the switch at frame 1.
  engine.RunFrames(58);
  EXPECT_TRUE(calls.empty());
  engine.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"b@121"}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RetimeTest,
    ::testing::Values(RetimeCase{0.1f, Transition::UpdateDurationTypes::Both, 0.05f, 0.1f},
                      RetimeCase{3.0f, Transition::UpdateDurationTypes::Shorter, 1.0f, 2.0f},
                      RetimeCase{3.0f, Transition::UpdateDurationTypes::Longer, 1.5f, 3.0f},
                      RetimeCase{0.5f, Transition::UpdateDurationTypes::Longer, 1.0f, 2.0f},
                      RetimeCase{0.5f, Transition::UpdateDurationTypes::Shorter, 0.25f, 0.5f}));

TEST_F(TransitionTest, RetimingWithoutABlendOrToABadDurationChangesNothing) {
  ManagedCamera* a = MakeCamera("A");
  manager->UpdateCurrentTransitionDuration(1.0f, Transition::UpdateDurationTypes::Both);  // nothing played yet
  manager->Transition(a, defaultTransition);
  engine.Step();
  EXPECT_EQ(brain->ActiveBlend(), nullptr);  // the first camera is a cut
  manager->UpdateCurrentTransitionDuration(1.0f, Transition::UpdateDurationTypes::Both);

  ManagedCamera* b = MakeCamera("B", {10, 0, 0});
  manager->Transition(b, defaultTransition);
  engine.RunFrames(2);
  LogCapture log;
  manager->UpdateCurrentTransitionDuration(c_nan, Transition::UpdateDurationTypes::Both);
  manager->UpdateCurrentTransitionDuration(-2.0f, Transition::UpdateDurationTypes::Both);
  ASSERT_NE(brain->ActiveBlend(), nullptr);
  EXPECT_EQ(brain->ActiveBlend()->duration, 0.5f);
  EXPECT_EQ(log.Count(LogType::Warning), 2);
}

}  // namespace
}  // namespace camera_test
