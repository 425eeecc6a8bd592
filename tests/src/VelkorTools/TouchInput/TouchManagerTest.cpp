// Finger events of the touch manager: order, taps, swipes, drag restriction, move types, the zone, slots.
#include <algorithm>

#include "TouchFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace touch_test {
namespace {

using Direction = SwipeInfo::Direction;

// Plays scripted fingers through the touch manager and checks which events come out and in what
// order. A test fills in the settings before MakeHandler, since the touch zone is measured from
// them once, then attaches listeners, queues a script and lets Play step the frames. RecordEvents
// gathers the event names in one log in the order they were raised. Swipe angles and directions
// are also checked on a bare SwipeInfo, without an engine.
TEST_F(TouchFixture, QuickTapRaisesTheWholeReleaseSequenceInOrder) {
  MakeHandler();
  RecordEvents();
  TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
  m.OnNextDown.AddListener([this](const FingerTouch&) { log.push_back("nextDown"); });
  m.OnNextTap.AddListener([this](const FingerTouch&) { log.push_back("nextTap"); });
  script->Tap(0, {500, 500});
  Play();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "nextDown", "upNoDrag", "tap", "up", "nextTap"}));

  // A 0.2 s hold is no tap, but the one-shot next-tap still fires at its release.
  log.clear();
  // The first tap used up the earlier next-tap listener, so it is added again. Next-down is not,
  // and its count of 0 below shows that it served one press only.
  m.OnNextTap.AddListener([this](const FingerTouch&) { log.push_back("nextTap"); });
  script->Press(0, {500, 500});
  script->Hold(12);
  script->Release(0);
  Play();
  EXPECT_EQ(Count("tap"), 0);
  EXPECT_EQ(Count("nextDown"), 0);  // one-shot: gone after the first press
  EXPECT_EQ(log.back(), "nextTap");
  EXPECT_EQ(Count("held"), 12);
}

TEST_F(TouchFixture, SwipesNeedLengthAndAShortPress) {
  struct Case {
    const char* name;
    engine::Vector2 to;
    int holdFrames;
    bool swiped;
  };
  // The cases share a 10-frame move and differ in length and hold, so the last finger is down for
  // 100 frames in all and fails on time although its length is enough.
  const Case cases[] = {
      {"600 px up, quick", {500, 800}, 0, true},
      {"400 px up", {500, 600}, 0, false},
      {"600 px up, held 1.5 s", {500, 800}, 90, false},
  };
  MakeHandler();
  TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
  int swipes = 0;
  Direction direction = Direction::LEFT;
  m.onSwipe.AddListener([&](const SwipeInfo& s) {
    ++swipes;
    direction = s.direction;
  });
  for (const Case& c : cases) {
    swipes = 0;
    script->Press(0, {500, 200});
    script->Move(0, c.to, 10);
    script->Hold(c.holdFrames);
    script->Release(0);
    Play();
    EXPECT_EQ(swipes, c.swiped ? 1 : 0) << c.name;
    if (c.swiped) {
      EXPECT_EQ(direction, Direction::UP) << c.name;
    }
  }
}

TEST(SwipeInfoTest, AngleIsClockwiseFromUpAndSectorsIncludeTheirLowerBound) {
  struct Case {
    engine::Vector2 end;
    float angle;
    Direction direction;
  };
  // Each direction covers 90 degrees and owns its lower bound: RIGHT starts at 45, DOWN at 135,
  // LEFT at 225 and UP at 315, running on through 0 up to 45. So (1, -1), exactly 135, is DOWN and
  // not RIGHT. A swipe of no length gets angle 0 and thus UP.
  const Case cases[] = {
      {{1, 1}, 45, Direction::RIGHT},  {{-1, 1}, 315, Direction::UP}, {{-1, 0}, 270, Direction::LEFT},
      {{0, -3}, 180, Direction::DOWN}, {{1, -1}, 135, Direction::DOWN}, {{0, 0}, 0, Direction::UP},
  };
  for (const Case& c : cases) {
    SwipeInfo swipe;
    swipe.Start(0, {0, 0});
    swipe.End(c.end);
    EXPECT_NEAR(swipe.angle, c.angle, 1e-4f) << c.end.x << "," << c.end.y;
    EXPECT_EQ(swipe.direction, c.direction) << c.end.x << "," << c.end.y;
    EXPECT_TRUE(swipe.ended);
  }
  EXPECT_EQ(SwipeInfo::DirectionOf(45.0f), Direction::RIGHT);
  EXPECT_EQ(SwipeInfo::DirectionOf(315.0f), Direction::UP);
  EXPECT_EQ(SwipeInfo::DirectionOf(225.0f), Direction::LEFT);
}

TEST_F(TouchFixture, DragRestrictionSplitsTheReleaseAtTheThreshold) {
  settings->useDragRestriction = true;
  MakeHandler();
  RecordEvents();
  // A travel of exactly 100 px is still no drag and 101 px is one. Each release raises one of the
  // two events and not both.
  for (float travel : {100.0f, 101.0f}) {
    log.clear();
    script->Press(0, {300, 300});
    script->Move(0, {300 + travel, 300}, 3);
    script->Release(0);
    Play();
    EXPECT_EQ(Count(travel > 100.0f ? "upAfterDrag" : "upNoDrag"), 1) << travel;
    EXPECT_EQ(Count(travel > 100.0f ? "upNoDrag" : "upAfterDrag"), 0) << travel;
  }
}

TEST_F(TouchFixture, MoveTypeThresholdsComeFromTheSensitivity) {
  settings->useMoveType = true;
  MakeHandler();
  RecordEvents();
  TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
  // Never activated: thresholds (0, 0), so the first moving frame reports, and only once per press.
  script->Press(0, {300, 300});
  script->Move(0, {300, 301}, 1);
  script->Move(0, {300, 302}, 1);
  script->Release(0);
  Play();
  EXPECT_EQ(Count("move"), 1);
  EXPECT_EQ(m.LastMoveType(), TouchManager::TouchMoveType::Up);

  m.ActivateMoveTypes();
  EXPECT_EQ(m.MoveTypeTresholds(), engine::Vector2(500, 1000));
  // Speeds in pixels per second at 60 frames per second: comparisons are strict, horizontal first.
  struct Case {
    engine::Vector2 speed;
    bool detected;
    TouchManager::TouchMoveType type;
  };
  const Case cases[] = {
      {{500, 0}, false, TouchManager::TouchMoveType::None},   {{-501, 0}, true, TouchManager::TouchMoveType::Left},
      {{0, 1000}, false, TouchManager::TouchMoveType::None},  {{0, -1001}, true, TouchManager::TouchMoveType::Down},
      {{600, 2000}, true, TouchManager::TouchMoveType::Right},
  };
  engine.Step();
  for (const Case& c : cases) {
    TouchManager::TouchMoveType type = TouchManager::TouchMoveType::None;
    // DetectMoveTypes takes one frame's movement, so the speed is scaled down: -501 px per second
    // is -8.35 px at 60 frames per second.
    const engine::Vector2 delta = c.speed * engine::Time::DeltaTime();
    EXPECT_EQ(m.DetectMoveTypes(delta, type), c.detected) << c.speed.x << "," << c.speed.y;
    EXPECT_EQ(type, c.type);
  }
}

TEST_F(TouchFixture, ATouchOutsideTheZoneEndsTheFramesProcessing) {
  settings->touchRectArea = engine::Rect{0, 0, 1, 0.5f};  // the lower half
  settings->MaxSimultaneousTouch = 2;
  MakeHandler();
  RecordEvents();
  script->Press(0, {500, 1500});  // outside
  // Puts the script back to frame 0, so both presses fall in the same frame, finger 0 first. The
  // zone ends at y = 1000: finger 0 at 1500 is refused, and that ends the frame's pass before
  // finger 1, though inside, gets a slot.
  script->SetCursor(0);
  script->Press(1, {500, 500});  // inside, but after it in the same frame
  script->Release(1);
  script->SetCursor(1);
  script->Release(0);
  Play();
  EXPECT_TRUE(log.empty());

  // The zone is measured once: a screen change does not move it until SetRectZone is called again.
  engine::Screen::SetSize(1000, 4000);
  EXPECT_FALSE(TouchInputHandler::TOUCH_MANAGER().IsTouchInRectZone({500, 1500}));
  // On the 4000 px screen the lower half reaches up to y = 2000, so 1500 counts as inside, but
  // only once this call has measured the zone anew.
  TouchInputHandler::TOUCH_MANAGER().SetRectZone(settings->touchRectArea);
  EXPECT_TRUE(TouchInputHandler::TOUCH_MANAGER().IsTouchInRectZone({500, 1500}));
}

TEST_F(TouchFixture, InverseZoneWithTheFullScreenRefusesEveryTouch) {
  // Inverting swaps inside and outside. The area is left at its default, the full screen, so no
  // place remains where a touch could be accepted.
  settings->touchZoneInverse = true;
  MakeHandler();
  RecordEvents();
  script->Tap(0, {10, 10});
  Play();
  EXPECT_TRUE(log.empty());
}

// A slot is taken at the press alone. The second finger's press came while the only slot was in
// use, so its later moves and its release raise nothing, even with the slot free again.
TEST_F(TouchFixture, WithOneSlotASecondFingerIsIgnoredEvenAfterTheFirstLifts) {
  MakeHandler();
  RecordEvents();
  std::vector<int> ids;
  TouchInputHandler::TOUCH_MANAGER().OnTouchDown.AddListener([&](const FingerTouch& f) { ids.push_back(f.id); });
  script->Press(0, {100, 100});
  script->SetCursor(0);
  script->Press(1, {900, 900});
  script->Hold(2);
  script->Release(0);
  script->Move(1, {800, 800}, 3);  // finger 1 is now first in the list, but has no slot
  script->Release(1);
  Play();
  EXPECT_EQ(ids, std::vector<int>{0});
  EXPECT_EQ(Count("up"), 1);
}

TEST_F(TouchFixture, HeldFramesOfAPressNeverTakenAreIgnored) {
  settings->touchRectArea = engine::Rect{0, 0, 1, 0.5f};
  MakeHandler();
  RecordEvents();
  script->Press(0, {500, 1500});   // refused: outside
  script->Move(0, {500, 500}, 3);  // now inside, but the slot is empty
  script->Release(0);
  Play();
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchFixture, ACancelledTouchRaisesNothingAndReleasesJudgeTheLastHeldPosition) {
  MakeHandler();
  RecordEvents();
  script->Press(0, {100, 100});
  script->Cancel(0);
  Play();
  EXPECT_EQ(log, std::vector<std::string>{"down"});

  engine::Vector2 upAt;
  TouchInputHandler::TOUCH_MANAGER().OnTouchUp.AddListener([&](const FingerTouch& f) { upAt = f.current; });
  script->Press(0, {100, 100});
  script->Move(0, {200, 100}, 2);
  // The release arrives at another position: the finger keeps its last held one.
  script->Schedule(script->Cursor(), engine::InputEvent::Finger(engine::InputEvent::Kind::FingerUp, 0, {700, 700}));
  Play();
  EXPECT_EQ(upAt, engine::Vector2(200, 100));
}

TEST_F(TouchFixture, AOneShotListenerThatRegistersAgainRunsAtTheNextPressOnly) {
  MakeHandler();
  TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
  int calls = 0;
  // Captured by reference so that it can register itself again, which means it has to stay alive
  // while the script plays. A listener added during the call must wait for the next press, or the
  // first tap would keep calling it.
  std::function<void(const FingerTouch&)> again = [&](const FingerTouch&) {
    ++calls;
    m.OnNextDown.AddListener(again);
  };
  m.OnNextDown.AddListener(again);
  script->Tap(0, {100, 100});
  Play();
  EXPECT_EQ(calls, 1);
  script->Tap(0, {100, 100});
  Play();
  EXPECT_EQ(calls, 2);
}

TEST_F(TouchFixture, TwoFingerModeRaisesPinchAndTurnButNoFingerEvents) {
  settings->overrideDoubleTouchMode = false;
  settings->useTwoFingerTouch = true;
  settings->MaxSimultaneousTouch = 2;
  MakeHandler();
  RecordEvents();
  std::vector<float> pinches, turns;
  TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
  m.OnPinchHeld.AddListener([&](float d) { pinches.push_back(d); });
  m.OnTurnHeld.AddListener([&](float d) { turns.push_back(d); });
  // The fingers start 200 px apart. Finger 0 moves away to 300, a pinch of 100 along their common
  // line, so the angle stays. Finger 1 then rises 100 px: the distance grows to about 316, a
  // second pinch, and the line tilts by about 18 degrees, the only turn.
  script->Press(0, {400, 1000});
  script->Move(0, {300, 1000}, 1);  // apart by 100 more px, along the pair's line: no turn
  script->SetCursor(0);
  script->Press(1, {600, 1000});
  script->Hold(1);
  script->Move(1, {600, 1100}, 1);  // finger 1 swings up: a turn
  Play();
  ASSERT_EQ(pinches.size(), 2u);
  EXPECT_NEAR(pinches[0], 100.0f, 1e-3f);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_GT(turns[0], 0.0f);  // counter-clockwise
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchFixture, WithoutAHandlerTheManagerUsesDefaultSettingsOnceWithAWarning) {
  engine::LogCapture capture;
  TouchManager& first = TouchInputHandler::TOUCH_MANAGER();
  TouchManager& second = TouchInputHandler::TOUCH_MANAGER();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 1);
  ASSERT_NE(first.Settings(), nullptr);
  EXPECT_EQ(first.Settings()->MaxSimultaneousTouch, 1);
  // A handler that wakes later does not rebuild it.
  MakeHandler();
  EXPECT_EQ(&TouchInputHandler::TOUCH_MANAGER(), &first);
  // The manager keeps the settings it was built with, so a handler's own settings take effect only
  // if it wakes before the first access. That is why the tests call MakeHandler before
  // RecordEvents.
  EXPECT_NE(TouchInputHandler::TOUCH_MANAGER().Settings(), settings);
}

}  // namespace
}  // namespace touch_test
