#pragma once
// A small single-finger poller, apart from the touch manager: its user ticks it once a frame and reads
// the first touch's position, press, hold and release flags and movement, or listens to its tap, release
// and swipe callbacks. Tap callbacks run when the finger goes down. The "Next" callbacks are one-shots,
// cleared before they run. State is process-wide; nothing happens between ticks.
#include "VelkorTools/MobileInputs/SwipeInfo.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace VelkorTools::MobileInputs {

class MobileInputs {
 public:
  using SwipeInfo = ::VelkorTools::MobileInputs::SwipeInfo;

  // One poll of the engine's touches.
  static void Tick();
  // The press and release handling of a poll.
  static void Down(const engine::Vector2& pos);
  static void Up(const engine::Vector2& pos);
  // cPosition minus the previous finger position, which then moves to the finger (when one is down).
  static engine::Vector2 GetMovement(const engine::Vector2& cPosition);
  static engine::Vector2 GetCurrentMovement();

  // Everything back to its first-use values, callbacks included.
  static void ResetStaticStateForTests();

  static inline bool log = false;                 // write the debug lines
  static inline float swipeMaxDuration = 1.0f;    // seconds: the longest press that can be a swipe
  static inline float swipeMinLength = 500.0f;    // pixels: the shortest swipe
  static inline SwipeInfo swipe;
  static inline engine::Event<const SwipeInfo&> onSwipe, onNextSwipe;
  static inline engine::Event<engine::Vector2> onTap, onNextTap;
  static inline engine::Event<engine::Vector2> onUp, onNextUp;
  static inline engine::Vector2 position;         // the first touch in this poll; zero without one
  static inline engine::Vector2 direction;        // movement clamped to length 1
  static inline engine::Vector2 movement;         // position minus the previous finger position
  static inline engine::Vector2 downPosition;     // where the current press began; zero after release
  static inline bool down = false;                // a press began in this poll
  static inline bool hold = false;                // a finger is down in this poll (not on its release)
  static inline bool up = false;                  // a release happened in this poll
  static inline engine::Vector2 pFingerPosition;  // the previous finger position
  static inline float swipeTimer = 0.0f;          // seconds left before the running swipe is cancelled
};

}  // namespace VelkorTools::MobileInputs
