// The size animation's modes, end rules, presets and pausing, and the sliding toggle's positions.
#include <gtest/gtest.h>

#include "VelkorTools/Lanthe/NiceToggle.h"
#include "VelkorTools/Lanthe/RegisterTypes.h"
#include "VelkorTools/Lanthe/SizeAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/DataAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::AnimationCurve;
using engine::Vector3;
using Mode = SizeAnimationPreset::Mode;

// Each test sets fields on a SizeAnimation, starts it with Play and steps a real engine frame by
// frame, then reads the scale back from the object's transform. The fixture gives the object a
// rest scale of 2, which is the value a finished or stopped run has to return to. Some tests write
// the timer straight after Play to land on a chosen point of the curve instead of stepping all the
// way there. The toggle test borrows the same engine and frame stepping but builds its own
// objects.
class SizeAnimationTest : public ::testing::Test {
 protected:
  SizeAnimationTest() {
    VelkorTools::Lanthe::RegisterTypes();
    object = engine::SceneObject::Create("Pulse");
    // A rest scale other than 1 keeps the modes apart: with rest scale 1, MULTIPLY and APPLY would
    // give the same number.
    object->GetTransform().SetLocalScale({2, 2, 2});
    anim = object->AddComponent<SizeAnimation>();
  }
  // Curves from 0 at t = 0 to `end` at t = 1 on every axis.
  static SizeAnimation::Curve Ramp(float end) {
    SizeAnimation::Curve c;
    c.x = c.y = c.z = AnimationCurve::Linear(0, 0, 1, end);
    return c;
  }
  float ScaleX() const { return object->GetTransform().LocalScale().x; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }

  engine::Engine engine;
  engine::SceneObject* object = nullptr;
  SizeAnimation* anim = nullptr;
};

TEST_F(SizeAnimationTest, ModesMakeTheScaleFromTheRestScaleCurveAndIntensity) {
  struct Case { Mode mode; float expected; };
  // Half way (t = 0.5) along a ramp to 1 with intensity 2, from a rest scale of 2.
  for (const Case c : {Case{Mode::ADD, 2 + 0.5f * 2}, Case{Mode::APPLY, 0.5f * 2}, Case{Mode::MULTIPLY, 0.5f * 2 * 2}}) {
    anim->curve = Ramp(1);
    anim->mode = c.mode;
    anim->intensity = 2;
    anim->duration = 1;
    anim->loop = false;
    anim->Play(true);
    // One frame adds 1/60 s, so starting a frame short of 0.5 makes the next step sample the ramp
    // at t = 0.5. That gives 3 for ADD, 1 for APPLY and 2 for MULTIPLY.
    anim->timer = 0.5f - 1.0f / 60.0f;
    Frames(1);
    EXPECT_NEAR(ScaleX(), c.expected, 1e-3) << static_cast<int>(c.mode);
    // Stop puts the scale back to 2, so the next case starts from the same rest scale and not from
    // this case's result.
    anim->Stop();
  }
}

TEST_F(SizeAnimationTest, ARunEndsAtRestOrRestartsWhenLooping) {
  anim->curve = Ramp(1);
  anim->duration = 0.1f;
  int ends = 0;
  anim->onAnimationEnd.AddListener([&] { ++ends; });

  anim->loop = false;
  anim->Play(true);
  Frames(8);  // six frames run past 0.1 s, the seventh sees the end
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(ScaleX(), 2);

  anim->overrideLoop = true;  // loop off, override on: it restarts all the same
  anim->Play(true);
  // Eight frames are enough for one end but not for two, so the count goes from 1 to exactly 2
  // while the restarted run is still going.
  Frames(8);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_EQ(ends, 2);
}

TEST_F(SizeAnimationTest, AddModeCurvesEndingAtZeroComeBackToRestEveryLoop) {
  anim->curve.x = anim->curve.y = anim->curve.z = AnimationCurve(std::vector<engine::Keyframe>{{0, 0}, {0.5f, 1}, {1, 0}});
  anim->duration = 0.25f;
  anim->Play(true);
  for (int loop = 0; loop < 3; ++loop) {
    while (anim->timer <= anim->duration) Frames(1);
    EXPECT_NEAR(ScaleX(), 2, 0.2f) << loop;  // the last frame is just past t = 1
    // The loop above stops as soon as the timer has passed the duration, before the end is acted
    // on. This extra frame is the one that sees the end and restarts the run.
    Frames(1);
    EXPECT_TRUE(anim->IsPlaying());
  }
}

TEST_F(SizeAnimationTest, ANonPositiveDurationShowsTheCurvesEndWithoutDividing) {
  anim->curve = Ramp(3);
  anim->mode = Mode::APPLY;
  // With no duration there is no fraction of the run to work out, so the first frame shows the
  // curve at t = 1, which is 3. Only the second frame ends the run and brings back the rest scale
  // of 2.
  anim->duration = 0;
  anim->loop = false;
  anim->Play(true);
  Frames(1);
  EXPECT_FLOAT_EQ(ScaleX(), 3);
  Frames(1);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_FLOAT_EQ(ScaleX(), 2);
}

TEST_F(SizeAnimationTest, PresetsPlayByNameAndOverACurrentOne) {
  auto preset = [](const char* name, float end) {
    auto* p = engine::DataAsset::Create<SizeAnimationPreset>();
    p->SetName(name);
    p->curve = Ramp(end);
    p->mode = Mode::APPLY;
    p->loop = false;
    return p;
  };
  SizeAnimationPreset* grow = preset("Grow", 10);
  SizeAnimationPreset* shrink = preset("Shrink", 0.5f);
  anim->presets = {grow, shrink};
  // Another preset is made current first, so the check below proves that playing by name replaces
  // it.
  anim->current = grow;

  // The std::string is spelled out because Play also takes a bool, and a bare literal would
  // convert to bool before it converted to a string.
  anim->Play(std::string("Shrink"));
  EXPECT_EQ(anim->current.Get(), shrink);
  anim->timer = 1.0f - 1.0f / 60.0f;
  Frames(1);
  EXPECT_NEAR(ScaleX(), 0.5f, 1e-3);

  engine::LogCapture log;
  // The animation is stopped first, so that finding it not playing afterwards shows that the
  // unknown name started nothing.
  anim->Stop();
  anim->Play(std::string("Nothing"));
  EXPECT_TRUE(log.ContainsText("No SizeAnimationPreset with name Nothing found in component."));
  EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(SizeAnimationTest, PauseKeepsTheScaleAndStopRestoresIt) {
  anim->curve = Ramp(1);
  anim->Play(true);
  Frames(10);
  const float paused = ScaleX();
  anim->Pause();
  Frames(5);
  EXPECT_FLOAT_EQ(ScaleX(), paused);
  // The scale must have left its rest value of 2 before the pause, or the equality above would
  // also hold for an animation that never moved.
  EXPECT_GT(paused, 2);
  anim->Stop();
  EXPECT_FLOAT_EQ(ScaleX(), 2);
  EXPECT_EQ(anim->timer, 0);
}

// A toggle with a 100-wide track, a 40-wide knob and an offset of 20.
TEST_F(SizeAnimationTest, ToggleKnobTravelsBetweenItsTwoPositions) {
  engine::SceneObject* track = engine::SceneObject::Create("Track");
  auto* trackRect = track->AddComponent<engine::RectTransform>();
  trackRect->SetSizeDelta({100, 30});
  engine::SceneObject* knob = engine::SceneObject::Create("Knob");
  auto* knobRect = knob->AddComponent<engine::RectTransform>();
  knob->GetTransform().SetParent(&track->GetTransform());
  knobRect->SetSizeDelta({40, 30});
  auto* toggle = track->AddComponent<NiceToggle>();
  toggle->backRT = trackRect;
  toggle->centerRT = knobRect;
  toggle->backImage = track->AddComponent<engine::Image>();
  toggle->trueSet.text = "ON";
  toggle->trueSet.backColor = engine::Color::Green();
  toggle->falseSet.text = "OFF";

  toggle->Initialize(true);
  // The knob can move (100 - 40) / 2 = 30 either way inside the track, and the offset of 20 takes
  // it to 50; the off position mirrors this at -50. Initialize places the knob there at once,
  // without a frame being run.
  EXPECT_FLOAT_EQ(toggle->position, 50);
  EXPECT_FLOAT_EQ(knobRect->LocalPosition().x, 50);
  EXPECT_EQ(toggle->backImage->GetColor(), engine::Color::Green());

  // Starts as true so that reading false later proves the callback ran and was given the new
  // state.
  bool reported = true;
  toggle->pressed = [&](bool v) { reported = v; };
  toggle->Press();
  EXPECT_FALSE(reported);
  // The target position changes during Press itself, while the knob only follows over the coming
  // frames, so it is checked after them and with a tolerance.
  EXPECT_FLOAT_EQ(toggle->position, -50);
  Frames(120);  // the knob eases over
  EXPECT_NEAR(knobRect->LocalPosition().x, -50, 0.5f);
}

}  // namespace
