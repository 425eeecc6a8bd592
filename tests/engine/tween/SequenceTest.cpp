// Sequences: append, insert, join, intervals and callbacks at their times (t = 0 included), nested loops,
// Restart loops rewinding nested tweens, kill of the whole, and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  // The frame in which something happened, for timing checks.
  Tween::Callback Mark(const std::string& what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(Time::FrameCount())); };
  }
  Tween Value(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
  }

  Engine engine;  // 1/60 s frames
  std::vector<std::string> events;
};

TEST_F(SequenceTest, ItemsRunAtTheirTimesWithInsertsAndCallbacks) {
  float a = 0.0f;
  float b = 0.0f;
  Sequence sequence = Tweens::NewSequence();
  sequence.AppendCallback(Mark("first"))  // at t = 0
      .Append(Value(a, 1.0f, 1.0f).OnStart(Mark("a start")).OnComplete(Mark("a end")))
      .AppendInterval(0.5f)
      .AppendCallback(Mark("c"))
      .Insert(0.0f, Value(b, 1.0f, 0.5f).OnStart(Mark("b start")))
      .InsertCallback(0.25f, Mark("quarter"));
  sequence.OnComplete(Mark("done"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
  engine.RunFrames(30);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_NEAR(b, 1.0f, 1e-6f);
  engine.RunFrames(70);
  EXPECT_EQ(events, (std::vector<std::string>{"first@1", "a start@1", "b start@1", "quarter@15", "a end@60",
                                              "c@90", "done@90"}));
}

TEST_F(SequenceTest, JoinRunsWithTheItemAddedLastAndNestedLoopsPlayInside) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Value(a, 1.0f, 0.5f))
      .Append(Value(b, 1.0f, 0.25f).SetLoops(2, LoopType::Yoyo))  // 0.5 s of room
      .Join(Value(c, 1.0f, 0.5f));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  engine.RunFrames(45);  // 0.75 s: b is at the top of its first loop, c half way
  EXPECT_NEAR(b, 1.0f, 1e-3f);
  EXPECT_NEAR(c, 0.5f, 1e-3f);
  engine.RunFrames(15);
  EXPECT_NEAR(b, 0.0f, 1e-4f);  // yoyo back down
  EXPECT_NEAR(c, 1.0f, 1e-4f);
}

TEST_F(SequenceTest, RestartLoopsRewindNestedTweensSoTheEarliestStartValueWins) {
  // Two tweens drive one value: up from 0.2 to 1 at once, then down to 0.2 later. Each loop must begin
  // again at 0.2, the start value of the first.
  float scale = 1.0f;
  int loopsDone = 0;
  Sequence sequence = Tweens::NewSequence();
  sequence.Insert(0.0f, Value(scale, 1.0f, 0.5f).From(0.2f))
      .Insert(0.75f, Value(scale, 0.2f, 0.25f))
      .AppendInterval(0.25f);
  sequence.SetLoops(-1).OnStepComplete([&] { ++loopsDone; });
  EXPECT_EQ(scale, 0.2f);  // From applies at once
  engine.RunFrames(30);
  EXPECT_NEAR(scale, 1.0f, 1e-4f);
  engine.RunFrames(30);  // 1 s: the second tween has brought it down
  EXPECT_NEAR(scale, 0.2f, 1e-4f);
  engine.RunFrames(15);  // 1.25 s: the first loop ended; the second is 0 s in
  EXPECT_EQ(loopsDone, 1);
  EXPECT_NEAR(scale, 0.2f, 1e-3f);
  engine.RunFrames(15);  // 0.25 s into the second loop
  EXPECT_NEAR(scale, 0.6f, 1e-3f);
  EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(SequenceTest, CallbacksFireOnceInEachLoopAndKillingTheSequenceKillsItsTweens) {
  float a = 0.0f;
  Tween nested = Value(a, 1.0f, 0.2f).OnKill(Mark("nested kill"));
  Sequence sequence = Tweens::NewSequence();
  sequence.AppendCallback(Mark("zero")).Append(nested).AppendCallback(Mark("end"));
  sequence.SetLoops(3).OnKill(Mark("kill"));
  engine.RunFrames(12);  // exactly the end of the second loop, the third just begun
  EXPECT_EQ(events, (std::vector<std::string>{"zero@1", "end@12", "zero@12"}));
  EXPECT_TRUE(nested.IsNested());
  nested.Kill();  // refused: the sequence controls it
  EXPECT_TRUE(nested.IsActive());
  sequence.Kill(true);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(events.back(), "kill@12");
  EXPECT_EQ(events[events.size() - 2], "nested kill@12");
  EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, SequencesNestAndDieWithTheirTargets) {
  float a = 0.0f;
  Sequence inner = Tweens::NewSequence();
  inner.Append(Value(a, 1.0f, 0.5f));
  Sequence outer = Tweens::NewSequence();
  outer.AppendInterval(0.5f).Append(inner);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
  SceneObject* owner = SceneObject::Create("owner");
  outer.SetTarget(owner);
  engine.RunFrames(45);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  Object::DestroyImmediate(owner);
  engine.RunFrames(30);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AddingIsRefusedForStartedTweensTakenTweensAndStartedSequences) {
  LogCapture log;
  float a = 0.0f;
  Tween running = Value(a, 1.0f, 1.0f);
  engine.Step();
  Sequence first = Tweens::NewSequence();
  first.Append(running);
  EXPECT_TRUE(log.Contains(LogType::Warning, "already started"));
  EXPECT_FALSE(running.IsNested());

  Tween fresh = Value(a, 1.0f, 1.0f);
  first.Append(fresh);
  Sequence second = Tweens::NewSequence();
  second.Append(fresh);
  EXPECT_TRUE(log.Contains(LogType::Warning, "already inside a sequence"));
  first.Append(first);
  EXPECT_TRUE(log.Contains(LogType::Warning, "contain itself"));
  engine.Step();
  first.AppendInterval(1.0f);
  EXPECT_TRUE(log.Contains(LogType::Warning, "after the sequence started"));
  EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}

}  // namespace
