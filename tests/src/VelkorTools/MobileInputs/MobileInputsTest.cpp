// The mobile poller: its flags, position and movement tick by tick, the tap, release and swipe callbacks
// with their one-shots, and the swipe's length and duration limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/MobileInputs/MobileInputs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"

namespace {

using engine::Vector2;
using VelkorTools::MobileInputs::MobileInputs;
using VelkorTools::MobileInputs::SwipeInfo;

class MobileInputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MobileInputs::ResetStaticStateForTests();
    script = &engine.GetService<engine::InputSystem>().UseScriptedSource();
    // The callback lists are static and these listeners hold this, so TearDown has to reset them
    // before the fixture goes away.
    MobileInputs::onTap.AddListener([this](Vector2 p) { calls.push_back("tap " + p.ToString()); });
    MobileInputs::onUp.AddListener([this](Vector2 p) { calls.push_back("up " + p.ToString()); });
    MobileInputs::onSwipe.AddListener([this](const SwipeInfo& s) {
      calls.push_back(std::string("swipe ") + SwipeInfo::DirectionName(s.direction));
    });
  }
  void TearDown() override { MobileInputs::ResetStaticStateForTests(); }

  // One frame, then one poll, as the video hand does it.
  void Tick() {
    // The poll must follow the step, so that it reads the input of the frame just run.
    engine.Step();
    MobileInputs::Tick();
  }
  void TickWhileScripted() {
    while (!script->IsIdle()) Tick();
  }

  // The member shares the namespace's name. Before :: only namespaces and types are looked up, so
  // engine::InputSystem still means the namespace.
  engine::Engine engine;
  engine::ScriptedInputSource* script = nullptr;
  std::vector<std::string> calls;
};

TEST_F(MobileInputsTest, APressMoveAndReleaseTickByTick) {
  struct Expected {
    bool down, hold, up;
    Vector2 position, movement, downPosition;
    std::vector<std::string> calls;
  };
  script->Press(0, Vector2(100, 100));
  script->Move(0, Vector2(700, 100), 2);
  script->Release(0);
  // The move of 600 over two ticks gives 300 each. On the first tick the movement equals the
  // position, as the previous position is still zero.
  const Expected ticks[] = {
      {true, true, false, {100, 100}, {100, 100}, {100, 100}, {"tap (100.00, 100.00)"}},
      {false, true, false, {400, 100}, {300, 0}, {100, 100}, {}},
      {false, true, false, {700, 100}, {300, 0}, {100, 100}, {}},
      // The release reports its own position; the swipe runs before the release callback.
      {false, false, true, {700, 100}, {0, 0}, {0, 0}, {"swipe RIGHT", "up (700.00, 100.00)"}},
      // No finger: position zero, and the movement back from the last finger position.
      {false, false, false, {0, 0}, {-700, -100}, {0, 0}, {}},
  };
  int index = 0;
  for (const Expected& e : ticks) {
    SCOPED_TRACE("tick " + std::to_string(++index));
    calls.clear();
    Tick();
    EXPECT_EQ(MobileInputs::down, e.down);
    EXPECT_EQ(MobileInputs::hold, e.hold);
    EXPECT_EQ(MobileInputs::up, e.up);
    EXPECT_EQ(MobileInputs::position, e.position);
    EXPECT_EQ(MobileInputs::movement, e.movement);
    // A movement of {300, 0} gives the direction {1, 0}; a zero movement stays zero.
    EXPECT_EQ(MobileInputs::direction, Vector2::ClampMagnitude(e.movement, 1.0f));
    EXPECT_EQ(MobileInputs::downPosition, e.downPosition);
    EXPECT_EQ(calls, e.calls);
  }
  EXPECT_EQ(MobileInputs::pFingerPosition, Vector2(700, 100));  // kept while no finger is down
  EXPECT_EQ(MobileInputs::GetCurrentMovement(), Vector2(-700, -100));
}

TEST_F(MobileInputsTest, ACanceledTouchIsHeldAndNeverReleasedAndASecondFingerChangesNothing) {
  script->Press(0, Vector2(50, 60));
  const int second = script->Cursor();
  script->Cancel(0);
  // The cursor was saved after the press, where the cancel goes. Rewinding to 0 lays the second
  // finger's touch over the same frames instead of after them.
  script->SetCursor(0);
  script->Press(1, Vector2(900, 900));
  script->Release(1);
  script->SetCursor(second);
  Tick();
  calls.clear();
  Tick();
  EXPECT_TRUE(MobileInputs::hold);
  EXPECT_FALSE(MobileInputs::up);
  EXPECT_EQ(MobileInputs::position, Vector2(50, 60));
  TickWhileScripted();
  Tick();
  // The message is streamed only when the check fails, so front is not called on an empty list.
  EXPECT_TRUE(calls.empty()) << calls.front();
}

TEST_F(MobileInputsTest, SwipesNeedTheMinimumLengthAndAReleaseWithinTheMaximumDuration) {
  struct Case {
    const char* name;
    float length;
    int heldFrames;  // frames between the press and the release
    bool swipes;
    bool cancelLogged;
  };
  // The minimum length of 500 is included. The duration limit is one second: 55 frames are about
  // 0.92 s, 70 about 1.17 s.
  const Case cases[] = {
      {"a quick 600-pixel flick", 600, 1, true, false},
      {"exactly the minimum length", 500, 1, true, false},
      {"just short of it", 499, 1, false, false},
      {"released within the second", 600, 55, true, false},
      {"held past the second", 600, 70, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    MobileInputs::log = true;
    engine::LogCapture capture;
    script->Press(0, Vector2(300, 300));
    // y falls from 300 to 300 - length, so with y pointing up the stroke counts as DOWN.
    script->Move(0, Vector2(300, 300 - c.length), c.heldFrames);
    script->Release(0);
    TickWhileScripted();
    // The tap is entry 0, and a swipe is reported before the release, so it can only be entry 1.
    const bool swiped = !calls.empty() && calls[1] == "swipe DOWN";
    EXPECT_EQ(swiped, c.swipes);
    EXPECT_EQ(capture.Contains(engine::LogType::Log, "Swipe detected! Direction DOWN"), c.swipes);
    EXPECT_EQ(capture.Contains(engine::LogType::Log, "Swipe took too long, cancelled."), c.cancelLogged);
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "Tap detected! Position (300.00, 300.00)"));
  }
}

TEST_F(MobileInputsTest, OneShotsRunOnceAndAreClearedBeforeTheyRun) {
  int nextTaps = 0, nextUps = 0, nextSwipes = 0;
  // The listener registers itself again from inside its own call. Were the list cleared after
  // running, that registration would be lost and nextTaps would stop at 1 instead of 2.
  std::function<void(Vector2)> again = [&](Vector2) {
    ++nextTaps;
    MobileInputs::onNextTap.AddListener(again);  // for the next press, not this one
  };
  MobileInputs::onNextTap.AddListener(again);
  MobileInputs::onNextUp.AddListener([&](Vector2) { ++nextUps; });
  MobileInputs::onNextSwipe.AddListener([&](const SwipeInfo&) { ++nextSwipes; });
  // 800 units pass the 500 minimum, so the drag swipes; the tap doesn't move and gives no second
  // swipe.
  script->Drag(0, Vector2(0, 0), Vector2(800, 0), 2);
  script->Tap(0, Vector2(10, 10));
  TickWhileScripted();
  EXPECT_EQ(nextTaps, 2);
  EXPECT_EQ(nextUps, 1);
  EXPECT_EQ(nextSwipes, 1);
  EXPECT_EQ(calls.size(), 5u);  // tap, swipe, up, tap, up: the lasting callbacks ran every time
}

}  // namespace
