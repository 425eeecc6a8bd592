// Single tweens: when the start value is read, frame timing, eases, loops, callbacks, the kill variants,
// death with the target, kill by target, clocks, and refusals of bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenTestSupport.h"

using namespace engine;
using engine::test::RunInNextUpdate;

namespace {

// Each test builds tweens through the static Tweens calls, advances a real engine by a fixed
// number of frames and compares the tweened values, callback logs and handle states with
// worked-out results. At 1/60 s a frame, durations turn into frame counts: 0.5 s is 30 frames. A
// tween made between frames gets the whole of the next frame's time, while one made inside a
// frame's update gets none until the following frame. The callbacks hold references to test
// locals, so those locals must outlive the tweens that use them. The delayed-call test at the end
// builds its own engine with longer frames.
class TweenTest : public ::testing::Test {
 protected:
  Engine engine;  // 1/60 s frames
  // Keep this below engine: members initialise in declaration order, so the engine already exists
  // when the object is created.
  Transform& box = SceneObject::Create("box")->GetTransform();
};

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
  Tweens::LocalMoveX(box, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  engine.RunFrames(10);
  // Had the start been read at creation, the half-way value below would be 5; read after this move
  // it is 4 + (10 - 4) / 2 = 7.
  box.SetLocalPosition({4.0f, 1.0f, 0.0f});  // during the delay
  engine.RunFrames(20);                      // 0.5 s: the tween starts here
  EXPECT_NEAR(box.LocalPosition().x, 4.0f, 1e-4f);
  engine.RunFrames(30);  // half way
  EXPECT_NEAR(box.LocalPosition().x, 7.0f, 1e-3f);
  EXPECT_EQ(box.LocalPosition().y, 1.0f);  // one axis only
}

// The hook makes both tweens in frame 1, before that frame's tween tick. The zero-length one
// therefore completes in frame 1, while the move needs 60 further frames and completes in frame
// 61.
TEST_F(TweenTest, TweenMadeInAFrameEndsTheFrameItsDurationHasPassedAndZeroEndsAtOnce) {
  int completedAt = -1;
  // -1 means "not called yet", as no frame has that number.
  int zeroCompletedAt = -1;
  RunInNextUpdate(engine, [&] {
    // This callback runs long after the enclosing lambda has returned, so it may refer only to the
    // test's own locals, not to anything local to that lambda.
    Tweens::Move(box, {6, 0, 0}, 1.0f).OnComplete([&] { completedAt = static_cast<int>(Time::FrameCount()); });
    Tweens::Scale(box, 3.0f, 0.0f).OnComplete([&] { zeroCompletedAt = static_cast<int>(Time::FrameCount()); });
  });
  EXPECT_EQ(zeroCompletedAt, 1);
  EXPECT_EQ(box.LocalScale(), Vector3(3, 3, 3));
  EXPECT_EQ(box.Position(), Vector3(0, 0, 0));  // no time passed yet for the move
  // This brings the move to 59/60 s, one frame short, so an early completion would show here.
  engine.RunFrames(59);
  EXPECT_EQ(completedAt, -1);
  engine.Step();
  EXPECT_EQ(completedAt, 61);
  EXPECT_EQ(box.Position(), Vector3(6, 0, 0));
  EXPECT_EQ(Tweens::ActiveCount(), 0);  // auto-killed
}

TEST_F(TweenTest, EasesDefaultAndCurve) {
  float plain = 0.0f;
  float linear = 0.0f;
  float curved = 0.0f;
  Tweens::To([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f);
  Tweens::To([&] { return linear; }, [&](float v) { linear = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  // The curve spans 0..2 s of its own time; normalised time is spread over it.
  Tweens::To([&] { return curved; }, [&](float v) { curved = v; }, 10.0f, 1.0f)
      .SetEase(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 0.5f));
  // At half of each duration the curve is sampled at 1 s of its own 2 s, where the line from 0 to
  // 0.5 stands at 0.25.
  engine.RunFrames(30);
  EXPECT_NEAR(plain, Easing::Evaluate(Easing::c_defaultEase, 0.5f), 1e-3f);
  EXPECT_NEAR(linear, 0.5f, 1e-3f);
  EXPECT_NEAR(curved, 2.5f, 1e-2f);  // factor 0.25 of 10
}

TEST_F(TweenTest, LoopTypesRestartYoyoIncremental) {
  struct Case {
    LoopType type;
    float atOneAndAHalf;  // 1.5 loops in
    float atEnd;
  };
  // After 1.5 loops, Restart is half way from 0 to 10 again, Yoyo is half way back from 10, and
  // Incremental is half way from 10 to 20. Yoyo gets two loops so that it ends on a backward one,
  // at 0; the third Incremental loop ends at 30.
  const Case cases[] = {{LoopType::Restart, 5.0f, 10.0f}, {LoopType::Yoyo, 5.0f, 0.0f}, {LoopType::Incremental, 15.0f, 30.0f}};
  for (const Case& c : cases) {
    float value = 0.0f;
    int steps = 0;
    int completes = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.type == LoopType::Yoyo ? 2 : 3, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    engine.RunFrames(45);
    EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3f) << static_cast<int>(c.type);
    // That makes 105 frames, past the 90 that three loops take. The tween has to be over before
    // the iteration ends, because its lambdas refer to locals of the loop body.
    engine.RunFrames(60);
    EXPECT_NEAR(value, c.atEnd, 1e-4f) << static_cast<int>(c.type);
    EXPECT_EQ(steps, c.type == LoopType::Yoyo ? 2 : 3);
    EXPECT_EQ(completes, 1);
  }
}

// A second OnComplete adds to the first instead of replacing it, and the last loop still reports
// its step before the completions. Kill comes last because the finished tween is removed
// automatically.
TEST_F(TweenTest, CallbacksRunInTheirOrderAndCompletionIsAppendable) {
  std::vector<std::string> log;
  int updates = 0;
  Tweens::Move(box, {1, 0, 0}, 0.1f)
      .SetLoops(2)
      .OnStart([&] { log.push_back("start"); })
      .OnUpdate([&] { ++updates; })
      .OnStepComplete([&] { log.push_back("step"); })
      .OnComplete([&] { log.push_back("complete 1"); })
      .OnComplete([&] { log.push_back("complete 2"); })
      .OnKill([&] { log.push_back("kill"); });
  // Two loops of 6 frames finish after 12, so the 8 spare frames would expose updates that went on
  // after the end.
  engine.RunFrames(20);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "complete 1", "complete 2", "kill"}));
  EXPECT_EQ(updates, 12);  // 0.2 s at 60 frames a second
}

TEST_F(TweenTest, KillWithoutCompletingRunsOnlyKillAndKillWithCompletingJumpsToTheEnd) {
  std::vector<std::string> log;
  Tween plain = Tweens::MoveX(box, 10.0f, 1.0f).SetEase(Ease::Linear);
  plain.OnComplete([&] { log.push_back("plain complete"); }).OnKill([&] { log.push_back("plain kill"); });
  engine.RunFrames(30);
  // A plain kill leaves the value where it is, here half way at 5, and skips the completion
  // callback.
  plain.Kill();
  EXPECT_NEAR(box.Position().x, 5.0f, 1e-3f);
  EXPECT_EQ(log, (std::vector<std::string>{"plain kill"}));

  float looping = 0.0f;
  // With -1 loops the tween does not finish by itself, so its completion entry in the log has to
  // come from Kill(true).
  Tween forever = Tweens::To([&] { return looping; }, [&](float v) { looping = v; }, 1.0f, 1.0f).SetLoops(-1);
  forever.OnComplete([&] { log.push_back("forever complete"); }).OnKill([&] { log.push_back("forever kill"); });
  // 75 frames are 1.25 loops, so the kill lands in the middle of the second loop and has to move
  // the value on to 1.
  engine.RunFrames(75);
  forever.Kill(true);  // ends the loop in progress
  EXPECT_EQ(looping, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"plain kill", "forever complete", "forever kill"}));

  // Handles of dead tweens are harmless.
  for (Tween dead : {plain, forever, Tween()}) {
    EXPECT_FALSE(dead.IsActive());
    dead.Kill(true);
    dead.Complete();
    dead.Restart();
    dead.SetEase(Ease::InBack).SetLoops(3).OnComplete([&] { log.push_back("never"); });
    EXPECT_EQ(dead.Duration(), 0.0f);
  }
  // These frames give a callback wrongly attached through a dead handle the chance to run; the log
  // must stay at three entries.
  engine.RunFrames(5);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndKillByTargetFindsOnlyItsOwn) {
  Transform& other = SceneObject::Create("other")->GetTransform();
  int killed = 0;
  Tweens::Move(box, {1, 1, 1}, 1.0f).OnKill([&] { ++killed; });
  Tweens::Scale(box, 2.0f, 1.0f).OnKill([&] { ++killed; });
  Tween survivor = Tweens::Move(other, {5, 0, 0}, 1.0f);
  float plain = 0.0f;
  SceneObject* owner = SceneObject::Create("owner");
  // The getter and setter name no object, so the owner argument is what ties this tween to a
  // lifetime.
  Tweens::To([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f, owner).OnKill([&] { ++killed; });
  engine.RunFrames(5);
  EXPECT_TRUE(Tweens::IsTweening(&box));
  // The count covers the move and the scale on this transform; the tweens on other and owner keep
  // running.
  EXPECT_EQ(Tweens::Kill(&box), 2);
  EXPECT_EQ(killed, 2);
  EXPECT_FALSE(Tweens::IsTweening(&box));

  const float plainBefore = plain;
  Object::DestroyImmediate(owner);
  engine.RunFrames(5);
  EXPECT_EQ(killed, 3);
  EXPECT_EQ(plain, plainBefore);  // the setter is never called again
  // The move has used only 10 of its 60 frames, so the loss of its target is what ends it, not
  // completion.
  Object::DestroyImmediate(&other.GetSceneObject());
  engine.Step();  // the move would touch the destroyed transform if it were still ticking
  EXPECT_FALSE(survivor.IsActive());
}

TEST_F(TweenTest, GameClockStopsWithTheTimeScaleAndUnscaledTweensDoNot) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  bool called = false;
  Tweens::DelayedCall(0.25f, [&] { called = true; });  // unscaled by default
  // The scale is set after the tweens are made, so it has to take effect when they tick.
  Time::SetTimeScale(0.0f);
  engine.RunFrames(30);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, TweensTickInCreationOrderAndOnesMadeDuringATickWaitForTheNextFrame) {
  float value = 0.0f;
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 100.0f, 1.0f);
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, -100.0f, 1.0f);  // later: writes last
  engine.RunFrames(10);
  // Both tweens write the same variable in each tick, so the sign shows which one wrote last.
  EXPECT_LT(value, 0.0f);

  // Ten frames have run: the outer call fires in frame 11 and the inner one in frame 12. If new
  // calls joined the running tick, this would already be 11 after the first step.
  int chainedAt = -1;
  Tweens::DelayedCall(0.0f, [&] {
    Tweens::DelayedCall(0.0f, [&] { chainedAt = static_cast<int>(Time::FrameCount()); });
  });
  engine.Step();
  EXPECT_EQ(chainedAt, -1);
  engine.Step();
  EXPECT_EQ(chainedAt, 12);
}

TEST_F(TweenTest, AutoKillOffKeepsTheTweenForARestart) {
  int completes = 0;
  // Without auto-kill the tween stays active after its 6 frames, complete but not playing, and
  // keeps its callbacks, so the restart completes it a second time.
  Tween tween = Tweens::MoveX(box, 2.0f, 0.1f).SetAutoKill(false).OnComplete([&] { ++completes; });
  engine.RunFrames(10);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Restart();
  // No frame has run since Restart, so the start value is written inside that call.
  EXPECT_EQ(box.Position().x, 0.0f);  // back at its start value
  engine.RunFrames(10);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(box.Position().x, 2.0f);
}

TEST_F(TweenTest, FromAppliesAFixedStartAtOnce) {
  Tweens::Scale(box, Vector3(1, 1, 1), 0.5f).From(Vector3(0.2f, 0.2f, 0.2f)).SetEase(Ease::Linear);
  // From writes its value before any frame runs. After 15 of the 30 frames the scale is 0.2 + 0.8
  // / 2 = 0.6.
  EXPECT_EQ(box.LocalScale(), Vector3(0.2f, 0.2f, 0.2f));
  engine.RunFrames(15);
  EXPECT_NEAR(box.LocalScale().x, 0.6f, 1e-3f);
}

TEST_F(TweenTest, RotationsTurnTheWayTheirModeSays) {
  box.SetEulerAngles({0, 350, 0});
  Tweens::Rotate(box, {0, 10, 0}, 1.0f, RotateMode::Fast).SetEase(Ease::Linear);
  engine.RunFrames(30);
  EXPECT_NEAR(Quaternion::Angle(box.Rotation(), Quaternion::Identity()), 0.0f, 0.05f);  // through 0, not 180

  Transform& spinner = SceneObject::Create("spinner")->GetTransform();
  // 720 degrees is the same orientation as 0, so a shortest-way turn would not move at all; this
  // mode keeps the full two turns.
  Tweens::Rotate(spinner, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  engine.RunFrames(15);  // a quarter: half a turn
  EXPECT_NEAR(Quaternion::Angle(spinner.Rotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f);

  Transform& tilted = SceneObject::Create("tilted")->GetTransform();
  tilted.SetRotation(Quaternion::Euler(0, 90, 0));
  // The added turn is about the object's own axes, so it multiplies on the right of the start
  // rotation. All 30 frames are run, so the default ease does not affect the result.
  Tweens::Rotate(tilted, {90, 0, 0}, 0.5f, RotateMode::LocalAxisAdd);
  engine.RunFrames(30);
  EXPECT_NEAR(Quaternion::Angle(tilted.Rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)), 0.0f,
              0.05f);

  Transform& q = SceneObject::Create("q")->GetTransform();
  Tweens::RotateQuaternion(q, Quaternion::Euler(0, 270, 0), 1.0f).SetEase(Ease::Linear);
  engine.RunFrames(30);  // the shorter arc is -90 degrees
  EXPECT_NEAR(Quaternion::Angle(q.Rotation(), Quaternion::Euler(0, -45, 0)), 0.0f, 0.05f);
}

TEST_F(TweenTest, BadInputIsRefusedWithAWarning) {
  LogCapture log;
  bool done = false;
  Tweens::MoveX(box, 3.0f, -1.0f).OnComplete([&] { done = true; });  // becomes 0 s
  EXPECT_TRUE(log.Contains(LogType::Warning, "duration"));
  Tween late = Tweens::MoveY(box, 1.0f, 1.0f);
  late.From(Vector3(1, 1, 1));  // a float tween
  EXPECT_TRUE(log.Contains(LogType::Warning, "From"));
  // This one frame finishes the zero-length move and also starts late, which is why the delay set
  // next is refused.
  engine.Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(box.Position().x, 3.0f);
  late.SetDelay(2.0f);  // already started
  EXPECT_TRUE(log.Contains(LogType::Warning, "SetDelay is ignored"));
  EXPECT_EQ(late.Delay(), 0.0f);
}

}  // namespace

namespace {

// The calls are made out of due order, so firing them in creation order would fail. The cancelled
// call shares its 0.05 s with "middle", which shows that cancelling goes by owner and not by due
// time.
TEST(DelayedCallTest, CallsDueInOneTickFireInDueOrderAndAnOwnersDestructionCancels) {
  EngineSettings settings;
  settings.frameSeconds = 0.1;  // one frame makes every call below due
  Engine engine(settings);
  std::vector<std::string> order;
  SceneObject* owner = SceneObject::Create("owner");
  Tweens::DelayedCall(0.08f, [&] { order.push_back("late"); });
  Tweens::DelayedCall(0.02f, [&] { order.push_back("early"); });
  Tweens::DelayedCall(0.05f, [&] { order.push_back("cancelled"); }, owner);
  Tweens::DelayedCall(0.05f, [&] { order.push_back("middle"); });
  Object::DestroyImmediate(owner);
  engine.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"early", "middle", "late"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
