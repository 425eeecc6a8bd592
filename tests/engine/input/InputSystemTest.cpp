// Touch phases over frames, deferral of same-frame releases, tap counts, mouse, text and cursor lock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"

using namespace engine;

namespace {

// The members build in order: the engine, then its input service, then the script that replaces
// the service's source. Each test therefore starts with a new engine and an empty script. A script
// call such as Press or Release normally fills one frame, and each engine step plays one.
class InputSystemTest : public ::testing::Test {
 protected:
  Engine engine;
  InputSystem& input = engine.GetService<InputSystem>();
  ScriptedInputSource& script = input.UseScriptedSource();
};

// One expected frame. When present is false the other fields are not compared.
struct Expected {
  bool present;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
};

TEST_F(InputSystemTest, PressMoveHoldReleaseGoesThroughThePhases) {
  script.Press(0, {100, 200});
  // Spread over two frames, the move of (30, 40) gives (15, 20) per frame and passes through (115,
  // 220).
  script.Move(0, {130, 240}, 2);
  script.Hold(1);
  script.Release(0);
  const std::vector<Expected> frames = {
      {true, TouchPhase::Began, {100, 200}, {0, 0}},
      {true, TouchPhase::Moved, {115, 220}, {15, 20}},
      {true, TouchPhase::Moved, {130, 240}, {15, 20}},
      {true, TouchPhase::Stationary, {130, 240}, {0, 0}},
      {true, TouchPhase::Ended, {130, 240}, {0, 0}},
      {false, TouchPhase::Began, {}, {}},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    engine.Step();
    SCOPED_TRACE("frame " + std::to_string(i));
    // An ASSERT, because the code below reads the first touch and must not go on without one.
    ASSERT_EQ(input.TouchCount(), frames[i].present ? 1 : 0);
    if (!frames[i].present) continue;
    const Touch& t = input.Touches()[0];
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, frames[i].phase);
    EXPECT_EQ(t.position, frames[i].position);
    EXPECT_EQ(t.deltaPosition, frames[i].delta);
    // The raw position stays at the point of the press while the position follows the finger.
    EXPECT_EQ(t.rawPosition, Vector2(100, 200));
  }
  EXPECT_TRUE(script.IsIdle());
}

TEST_F(InputSystemTest, ReleaseInThePressFrameWaitsForTheNextFrame) {
  // All three events get frame offset 0, so they arrive in the same frame. The Press, Move and
  // Release helpers would spread them out.
  script.Schedule(0, InputEvent::Finger(InputEvent::Kind::FingerDown, 3, {10, 10}));
  script.Schedule(0, InputEvent::Finger(InputEvent::Kind::FingerMove, 3, {20, 10}));
  script.Schedule(0, InputEvent::Finger(InputEvent::Kind::FingerUp, 3, {20, 10}));
  engine.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  // Still the press position: the move is held back together with the release, so the first frame
  // shows the touch as it began.
  EXPECT_EQ(input.Touches()[0].position, Vector2(10, 10));
  // The held-back move and release arrive in order on the next frame.
  engine.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  // Both held-back events apply in this frame: the phase comes from the release and the position
  // from the move before it.
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.Touches()[0].position, Vector2(20, 10));
  engine.Step();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputSystemTest, TwoFingersKeepTheirOrderAndACancelEndsWithoutRelease) {
  // The cursor is the frame the next script call writes to. Finger 0 is down in frame 0, held in 1
  // to 3 and released in 4. Setting the cursor back to start + 1 lays finger 1 over it, pressed in
  // frame 1 and cancelled in frame 2.
  const int start = script.Cursor();
  script.Press(0, {0, 0});
  script.Hold(3);
  script.Release(0);
  script.SetCursor(start + 1);
  script.Press(1, {50, 50});
  script.Cancel(1);
  engine.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  engine.Step();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].fingerId, 0);
  EXPECT_EQ(input.Touches()[1].fingerId, 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
  engine.Step();
  ASSERT_NE(input.FindTouch(1), nullptr);
  // A cancelled touch is reported for one frame with its own phase, as an ended one is, and is
  // gone in the next.
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Canceled);
  engine.Step();
  EXPECT_EQ(input.FindTouch(1), nullptr);
  // Finger 0 is in its last held frame and is not affected by the other finger's cancel.
  EXPECT_EQ(input.TouchCount(), 1);
}

TEST_F(InputSystemTest, QuickNearbyTapsCountUp) {
  // A tap is a press frame and a release frame. The taps fill frames 0 to 1, 2 to 3 and, after the
  // 30 held frames, 34 to 35, which makes the 36 steps of the loop.
  script.Tap(0, {100, 100});
  script.Tap(0, {110, 105});  // 2 frames later, close by: the second tap
  script.Hold(30);            // half a second: too late for a third
  script.Tap(0, {110, 105});
  std::vector<int> counts;
  for (int i = 0; i < 36; ++i) {
    engine.Step();
    // The tap count is taken in the Began frame, so each tap adds one number to the list.
    if (input.TouchCount() == 1 && input.Touches()[0].phase == TouchPhase::Began) {
      counts.push_back(input.Touches()[0].tapCount);
    }
  }
  // The third tap is at the same place as the second, so it is the pause alone that starts the
  // count over.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(InputSystemTest, ASecondPressOfAFingerStillDownEndsTheFirst) {
  script.Press(0, {0, 0});
  script.Press(0, {300, 300});
  engine.Step();
  engine.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  // One finger cannot be down twice, so the second press first ends the old touch. The new touch
  // begins a frame later, which keeps Ended and Began in separate frames.
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  engine.Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input.Touches()[0].position, Vector2(300, 300));
}

// Every component reads the same touches during a frame, whatever its order.
class TouchReader : public Component {
 public:
  std::vector<TouchPhase> seen;

 protected:
  void Update() override {
    // The count is checked first because asking for a touch that is not there logs an error.
    if (Input::TouchCount() > 0) seen.push_back(Input::GetTouch(0).phase);
  }
  void LateUpdate() override {
    if (Input::TouchCount() > 0) seen.push_back(Input::GetTouch(0).phase);
  }
};

TEST_F(InputSystemTest, ComponentsSeeTheFrameSampleInUpdateAndLateUpdate) {
  TouchReader* reader = SceneObject::Create("r")->AddComponent<TouchReader>();
  script.Tap(0, {1, 1});
  engine.RunFrames(3);
  // The tap lasts two frames and each is read in Update and LateUpdate, which gives four entries
  // in pairs. The third frame has no touch and adds nothing.
  EXPECT_EQ(reader->seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began, TouchPhase::Ended,
                                                   TouchPhase::Ended}));
}

TEST_F(InputSystemTest, MouseButtonsAndTextLastOneFrame) {
  // The mouse counts as present only after its first event.
  EXPECT_FALSE(input.MousePresent());
  // Four calls, four frames: move, button down, text, button up. The steps below follow them one
  // by one.
  script.MouseMove({40, 60});
  script.MouseDown(0);
  script.Type("ab\b");
  script.MouseUp(0);
  engine.Step();
  EXPECT_TRUE(input.MousePresent());
  EXPECT_EQ(Input::MousePosition(), Vector2(40, 60));
  EXPECT_FALSE(Input::GetMouseButton(0));
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  engine.Step();
  // The text frame has no button event, so it separates the two states: down was true for the
  // frame of the press alone, while the button itself is still held.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // The backspace is passed on as a character in the string; it does not delete the b before it.
  EXPECT_EQ(Input::InputString(), "ab\b");
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::InputString(), "");
  EXPECT_EQ(input.TouchCount(), 0);  // the mouse is not a finger unless a source makes it one
}

// Delivers no events and keeps the lock modes it is given in order; the bool that comes with them
// is ignored.
class RecordingSource : public InputSource {
 public:
  std::vector<CursorLockMode> locks;
  void Poll(int64_t, std::vector<InputEvent>&) override {}
  void ApplyCursorLock(CursorLockMode mode, bool) override { locks.push_back(mode); }
};

TEST_F(InputSystemTest, CursorLockReachesTheSource) {
  auto source = std::make_unique<RecordingSource>();
  // Ownership moves to the input system on the next line, so a plain pointer is kept to read the
  // record later.
  RecordingSource* raw = source.get();
  input.SetSource(std::move(source));
  Input::SetCursorLock(CursorLockMode::Locked);
  EXPECT_EQ(Input::CursorLock(), CursorLockMode::Locked);
  Input::SetCursorLock(CursorLockMode::None);
  // Three entries from two calls: the first None comes from SetSource, which passes the current
  // mode on to a new source.
  EXPECT_EQ(raw->locks, (std::vector<CursorLockMode>{CursorLockMode::None, CursorLockMode::Locked,
                                                     CursorLockMode::None}));
}

TEST_F(InputSystemTest, TouchIndexOutOfRangeLogsAndGivesADefault) {
  LogCapture log;
  engine.Step();
  // No finger is down, so index 2 is out of range; the call still returns a default touch and the
  // test can read its fields.
  const Touch t = Input::GetTouch(2);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_TRUE(log.Contains(LogType::Error, "Touch index out of range: 2"));
}

}  // namespace

TEST_F(InputSystemTest, ThePointerFollowsTheFirstTouchUnlessTheMouseMovesAndStaysAfterTheRelease) {
  script.Press(0, {10, 20});
  script.Move(0, {30, 40}, 1);
  // This is frame 2, where finger 0 is released. Finger 1 is then laid over it from frame 1, held
  // in 2 and 3 and released in 4.
  const int second = script.Cursor();
  script.Release(0);
  script.SetCursor(second - 1);
  script.Press(1, {300, 400});  // down while finger 0 still is
  script.Hold(2);
  script.Release(1);
  // Finger 0 keeps the pointer in frames 1 and 2, although finger 1 is already down, because it is
  // first in the list until its Ended frame has passed. Finger 1 has it in frames 3 and 4, and
  // frame 5 shows the position staying with no touch left.
  const std::vector<Vector2> pointer = {{10, 20}, {30, 40}, {30, 40}, {300, 400}, {300, 400}, {300, 400}};
  for (size_t i = 0; i < pointer.size(); ++i) {
    engine.Step();
    EXPECT_EQ(Input::MousePosition(), pointer[i]) << "frame " << i;
  }
  EXPECT_EQ(input.TouchCount(), 0);

  script.MouseMove({5, 6});  // in its frame the mouse has the pointer; then the still touch takes it back
  script.Press(0, {700, 800});
  engine.Step();
  EXPECT_EQ(Input::MousePosition(), Vector2(5, 6));
  engine.Step();
  EXPECT_EQ(Input::MousePosition(), Vector2(700, 800));
}
