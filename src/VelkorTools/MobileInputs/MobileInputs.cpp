/*
 * Turns the first touch into per-tick flags, positions and callbacks. Tick clears the last
 * results, sends a press or release to Down or Up, then works out the movement and runs the swipe
 * timer. Listeners run inside Down and Up, before Tick writes the new position and movement, so
 * they must use the point passed to them.
 */
#include "VelkorTools/MobileInputs/MobileInputs.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace VelkorTools::MobileInputs {
namespace {

// Raises a one-shot callback: it is emptied first, so a listener may add itself again for the next time.
template <class... Args>
void RaiseOnce(engine::Event<Args...>& once, Args... args) {
  // Invoking a copy leaves the original free to change while the listeners run.
  const engine::Event<Args...> listeners = once;
  once.RemoveAllListeners();
  listeners.Invoke(args...);
}

}  // namespace

void MobileInputs::Tick() {
  hold = false;
  down = false;
  up = false;
  movement = engine::Vector2();
  direction = engine::Vector2();
  position = engine::Vector2();
  const std::vector<engine::Touch>& touches = engine::Input::Touches();
  if (!touches.empty()) {
    const engine::Touch& touch = touches.front();
    if (touch.phase == engine::TouchPhase::Ended) {
      Up(touch.position);
    } else if (touch.phase == engine::TouchPhase::Began) {
      Down(touch.position);
      hold = true;
    } else {
      hold = true;  // moved, stationary and canceled alike
    }
    position = touch.position;
  }
  movement = GetMovement(position);
  direction = engine::Vector2::ClampMagnitude(movement, 1.0f);
  if (swipe.started) {
    // Tested before it is reduced, so the cancel comes one tick after the time runs out: 0.1 left
    // with ticks of 0.06 goes to 0.04, then -0.02, and the third tick cancels.
    if (swipeTimer > 0.0f) {
      swipeTimer -= engine::Time::DeltaTime();
    } else {
      swipe.Cancel();
      if (log) engine::Log::Info("Swipe took too long, cancelled.");
    }
  }
}

void MobileInputs::Down(const engine::Vector2& pos) {
  downPosition = pos;
  down = true;
  up = false;
  swipe.Start(pos);
  swipeTimer = swipeMaxDuration;
  onTap.Invoke(pos);
  RaiseOnce(onNextTap, pos);
  if (log) engine::Log::Info("Tap detected! Position " + pos.ToString());
}

void MobileInputs::Up(const engine::Vector2& pos) {
  down = false;
  up = true;
  downPosition = engine::Vector2();
  swipe.End(pos);
  // End leaves cancelled set, so a press that timed out is rejected here whatever its length.
  if (!swipe.cancelled && swipe.length >= swipeMinLength) {
    onSwipe.Invoke(swipe);
    // The type is spelled out because the event and the argument would otherwise deduce different
    // ones.
    RaiseOnce<const SwipeInfo&>(onNextSwipe, swipe);
    if (log) engine::Log::Info(std::string("Swipe detected! Direction ") + SwipeInfo::DirectionName(swipe.direction));
  }
  onUp.Invoke(pos);
  RaiseOnce(onNextUp, pos);
}

engine::Vector2 MobileInputs::GetMovement(const engine::Vector2& cPosition) {
  // Taken before the stored finger position is overwritten below; in the editor the mouse supplies
  // that position.
  const engine::Vector2 result = cPosition - pFingerPosition;
  if (engine::Application::IsEditor()) {
    pFingerPosition = engine::Input::MousePosition();
  } else if (engine::Input::TouchCount() > 0) {
    pFingerPosition = engine::Input::Touches().front().position;
  }
  return result;
}

engine::Vector2 MobileInputs::GetCurrentMovement() { return position - pFingerPosition; }

void MobileInputs::ResetStaticStateForTests() {
  log = false;
  swipeMaxDuration = 1.0f;
  swipeMinLength = 500.0f;
  swipe = SwipeInfo();
  for (auto* event : {&onTap, &onNextTap, &onUp, &onNextUp}) event->RemoveAllListeners();
  onSwipe.RemoveAllListeners();
  onNextSwipe.RemoveAllListeners();
  position = direction = movement = downPosition = pFingerPosition = engine::Vector2();
  down = hold = up = false;
  swipeTimer = 0.0f;
}

}  // namespace VelkorTools::MobileInputs
