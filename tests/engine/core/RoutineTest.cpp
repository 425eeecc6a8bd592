// Routine timing: first step inside the start call, 0-second waits resume on a later frame, nesting,
// stopping, and death with the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Marks a step with the frame it ran in, so "next@2" means the step was reached in frame 2. This
// lets one comparison check both order and timing.
struct Trace {
  std::vector<std::string> steps;
  void Mark(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

class Host : public Component {};

Routine WaitsOfEachKind(Trace* t) {
  t->Mark("begin");
  co_await NextFrame{};
  t->Mark("next");
  // Even a wait of zero seconds gives up the current frame: reached in frame 2, it resumes in
  // frame 3.
  co_await WaitSeconds{0.0};
  t->Mark("zero");
  co_await WaitSeconds{0.05};  // three frames at 1/60 s
  t->Mark("timed");
  co_await WaitUntil{[] { return true; }};  // already true: no frame passes
  t->Mark("until");
  // Resumes later in the same frame, so this mark carries the same number as "until".
  co_await EndOfFrame{};
  t->Mark("end-of-frame");
}

Routine Child(Trace* t) {
  t->Mark("child");
  co_await NextFrame{};
  t->Mark("child-done");
}

Routine Parent(Trace* t) {
  t->Mark("parent");
  // The child's first step runs at once, in the parent's frame, and the parent resumes in the very
  // frame in which the child ends.
  co_await Child(t);
  t->Mark("parent-done");
}

// Never ends by itself, so a running count of 0 proves that something stopped it. It ticks once
// inside the start call and once in each later frame.
Routine Forever(Trace* t) {
  for (;;) {
    t->Mark("tick");
    co_await NextFrame{};
  }
}

Routine Throws(Trace* t) {
  t->Mark("before");
  co_await NextFrame{};
  throw std::logic_error("routine failed");
}

class RoutineTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the engine exists before host's initialiser
  // creates a scene object.
  Engine engine;
  Trace trace;
  Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitsResumeOnTheFramesTheyPromise) {
  engine.Step();  // frame 1
  host->StartRoutine(WaitsOfEachKind(&trace));
  engine.RunFrames(8);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"begin@1", "next@2", "zero@3", "timed@6", "until@6",
                                                   "end-of-frame@6"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  // No frame has been stepped yet, so the first marks carry frame 0.
  host->StartRoutine(Parent(&trace));
  engine.RunFrames(2);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"parent@0", "child@0", "child-done@1", "parent-done@1"}));
}

TEST_F(RoutineTest, StopByHandleAndStaleHandleIsHarmless) {
  const RoutineHandle h = host->StartRoutine(Forever(&trace));
  engine.RunFrames(2);
  host->StopRoutine(h);
  engine.RunFrames(2);
  // The routine is already gone, so this handle is stale; stopping it again must do nothing.
  host->StopRoutine(h);
  EXPECT_EQ(trace.steps.size(), 3u);
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesButDisablingTheComponentDoesNot) {
  host->StartRoutine(Forever(&trace));
  host->SetEnabled(false);
  engine.RunFrames(2);
  // One tick from the start call plus two frames, all run with the component disabled.
  EXPECT_EQ(trace.steps.size(), 3u);
  host->GetSceneObject().SetActive(false);
  engine.RunFrames(2);
  // Still 3: with the object inactive, two more frames add no tick.
  EXPECT_EQ(trace.steps.size(), 3u);
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutines) {
  host->StartRoutine(Forever(&trace));
  Object::Destroy(&host->GetSceneObject());
  engine.RunFrames(3);
  EXPECT_EQ(trace.steps.size(), 2u);  // start, then frame 1 before the destroy applied
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  LogCapture capture;
  host->StartRoutine(Throws(&trace));
  // The throw comes at the first resume. It is logged inside the loop and doesn't escape from this
  // call.
  engine.RunFrames(3);
  EXPECT_TRUE(capture.Contains(LogType::Exception, "std::logic_error: routine failed"));
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  struct Self {
    Host* host;
    RoutineHandle handle;
    int steps = 0;
  } self{host, {}};
  // The lambda captures nothing and takes its state as a parameter, because a coroutine keeps
  // copies of its parameters but not of the lambda's captures.
  auto body = [](Self* s) -> Routine {
    for (;;) {
      ++s->steps;
      // Waits for the second step because the first runs inside StartRoutine, before handle has
      // been assigned. The body still runs on to its co_await after the stop, but is never
      // resumed, so steps stays at 2.
      if (s->steps == 2) s->host->StopRoutine(s->handle);
      co_await NextFrame{};
    }
  };
  self.handle = host->StartRoutine(body(&self));
  engine.RunFrames(4);
  EXPECT_EQ(self.steps, 2);
}

}  // namespace
