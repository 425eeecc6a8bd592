/*
 * Reads the frame's touches, ages the running swipe, then picks the single-finger or the
 * two-finger pass from the touch state. The single-finger pass keeps a FingerTouch in a slot from
 * press to release and passes it to OnDown, OnHeld and OnUp, which raise the events and drive the
 * swipe. The touch state, swipe record, swipe timer and move-type flag are shared by all fingers,
 * so a second press restarts the swipe of the first.
 */
#include "VelkorTools/TouchInput/TouchManager.h"

#include <algorithm>
#include <cmath>

#include "VelkorTools/TouchInput/PinchDetector.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"

namespace VelkorTools::TouchInput {
namespace {

// Raises a one-shot event: its listeners are dropped before they run, so they may register again.
template <class... Args>
void RaiseOnce(engine::Event<Args...>& event, Args... args) {
  if (!event.HasListeners()) return;
  const engine::Event<Args...> once = event;
  event.RemoveAllListeners();
  once.Invoke(args...);
}

}  // namespace

TouchManager::TouchManager(TouchManagerSettings& settings_) : settings(&settings_) {
  SetRectZone(settings_.touchRectArea);
  // A negative setting counts as zero slots, in which case no finger is followed. The slot count
  // is fixed from here on.
  const size_t slots = static_cast<size_t>(std::max(0, settings_.MaxSimultaneousTouch));
  previousPos.resize(slots);
  currentFinger.resize(slots);
}

void TouchManager::SetRectZone(const engine::Rect& rectZone) {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  // With a screen 1000 pixels wide, x 0.25 and width 0.5 give a zone from 250 to 750. The result
  // is not updated when the screen size changes; that takes another call.
  m_inputRect = engine::Rect{rectZone.x * width, rectZone.y * height, rectZone.width * width, rectZone.height * height};
}

bool TouchManager::IsTouchInRectZone(const engine::Vector2& position) const {
  const TouchManagerSettings* s = settings.Get();
  if (!s || !s->useRectZone) return true;
  // The inequality works as an exclusive or: the inverse flag swaps inside and outside.
  return m_inputRect.Contains(position) != s->touchZoneInverse;
}

void TouchManager::ActivateMoveTypes() {
  if (TouchManagerSettings* s = settings.Get()) {
    // This changes the settings object itself, so everything that shares it sees the new value.
    s->useMoveType = true;
    SetSensitivity(s->moveTypeSensitivity);
  }
}

void TouchManager::DeactivateMoveTypes() {
  if (TouchManagerSettings* s = settings.Get()) s->useMoveType = false;
}

void TouchManager::SetSensitivity(float sensitivity) {
  const float s = engine::Mathf::Clamp01(sensitivity);
  // The thresholds are speeds in pixels per second. On a 1000 by 2000 screen, sensitivity 0.5
  // gives 500 and 1000; sensitivity 1 gives 0, so any movement passes.
  m_moveTypeTresholds = engine::Vector2((1.0f - s) * static_cast<float>(engine::Screen::Width()),
                                        (1.0f - s) * static_cast<float>(engine::Screen::Height()));
}

bool TouchManager::DetectMoveTypes(const engine::Vector2& delta, TouchMoveType& moveType) const {
  const float frameTime = engine::Time::DeltaTime();
  if (frameTime <= 0.0f) {  // a frame without time has no speed
    moveType = TouchMoveType::None;
    return false;
  }
  // Dividing by the frame time makes the test independent of frame rate: 20 pixels in 0.02 seconds
  // is 1000 pixels per second.
  const engine::Vector2 speed = delta / frameTime;
  if (std::fabs(speed.x) > m_moveTypeTresholds.x) {
    moveType = speed.x < 0.0f ? TouchMoveType::Left : TouchMoveType::Right;
    return true;
  }
  if (std::fabs(speed.y) > m_moveTypeTresholds.y) {
    moveType = speed.y < 0.0f ? TouchMoveType::Down : TouchMoveType::Up;
    return true;
  }
  moveType = TouchMoveType::None;
  return false;
}

bool TouchManager::IsDragRestrictionApply(const engine::Vector2& delta) const {
  const TouchManagerSettings* s = settings.Get();
  if (!s) return false;
  // Each axis is measured against its own screen side, and one is enough. With 0.1 on a 1000 by
  // 2000 screen, a drag is more than 100 pixels across or more than 200 up or down.
  return std::fabs(delta.x) > s->dragTreshold * static_cast<float>(engine::Screen::Width()) ||
         std::fabs(delta.y) > s->dragTreshold * static_cast<float>(engine::Screen::Height());
}

// Unlike UpdateTouch, this overwrites a DOUBLE state at once.
void TouchManager::DetectTouchState() { m_currentTouchState = StateForTouchCount(engine::Input::Touches().size()); }

TouchManager::TouchState TouchManager::StateForTouchCount(size_t count) {
  // Three or more touches also count as DOUBLE.
  return count >= 2 ? TouchState::DOUBLE : (count == 1 ? TouchState::SINGLE : TouchState::NONE);
}

FingerTouch* TouchManager::CurrentFinger(int32_t fingerId) const {
  // The slot keeps ownership. The pointer must not be stored past the release, when the slot is
  // emptied.
  return HasSlot(fingerId) ? currentFinger[static_cast<size_t>(fingerId)].get() : nullptr;
}

void TouchManager::UpdateTouch() {
  const TouchManagerSettings* s = settings.Get();
  if (!s) return;
  // One read of the frame's touches serves the state and the single-finger pass: nothing between them
  // changes the input.
  const std::vector<engine::Touch>& touches = engine::Input::Touches();
  // DOUBLE is sticky, so lifting one of two fingers does not turn the other into a single touch
  // within the same frame. ProcessTwoFingers or a release in the single-finger pass clears it.
  if (m_currentTouchState != TouchState::DOUBLE) m_currentTouchState = StateForTouchCount(touches.size());

  if (swipe.started) {
    // The timer is tested before it is reduced, so the cancel comes one frame after it runs out.
    // With a limit of 1 second and frames of 0.4, it goes 0.6, 0.2, -0.2, and the fourth frame
    // cancels.
    if (swipeTimer > 0.0f) {
      swipeTimer -= engine::Time::DeltaTime();
    } else {
      swipe.Cancel();
    }
  }

  // With the override set, the single-finger pass runs for any number of touches and the
  // two-finger pass is not reached.
  if (m_currentTouchState == TouchState::SINGLE || s->overrideDoubleTouchMode) {
    if (!touches.empty()) ProcessSingleTouches(touches);  // no touch examined, nothing raised or stored
  } else if (m_currentTouchState == TouchState::DOUBLE) {
    ProcessTwoFingers();
  }
}

void TouchManager::ProcessSingleTouches(const std::vector<engine::Touch>& touches) {
  // The limit applies to positions in the touch list, while slots go by finger id. With one slot,
  // only the first touch is looked at, and only if its id is 0.
  const size_t examined = std::min(touches.size(), currentFinger.size());
  for (size_t i = 0; i < examined; ++i) {
    const engine::Touch& touch = touches[i];
    // A finger without a slot is not followed at all (listeners only know fingers that went down).
    if (!HasSlot(touch.fingerId)) continue;
    const size_t slot = static_cast<size_t>(touch.fingerId);
    switch (touch.phase) {
      case engine::TouchPhase::Began: {
        // Returning also skips the touches later in the list for this frame.
        if (!IsTouchInRectZone(touch.position)) return;
        auto finger = std::make_shared<FingerTouch>();
        finger->id = touch.fingerId;
        finger->current = finger->start = finger->previous = touch.position;
        finger->isOverUI = IsOverUI(touch.fingerId);
        // Stored before OnDown, so that listeners can already find the finger through
        // CurrentFinger.
        currentFinger[slot] = finger;
        OnDown(*finger);
        break;
      }
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary: {
        if (!IsTouchInRectZone(touch.position)) return;
        // Held frames of a press that was never taken (pressed outside the zone, or while polling was
        // off) are ignored. The shared pointer keeps the finger alive through its listeners.
        const std::shared_ptr<FingerTouch> finger = currentFinger[slot];
        if (!finger) break;
        finger->current = touch.position;
        finger->previous = previousPos[slot];
        finger->isOverUI = IsOverUI(touch.fingerId);
        // Only held frames add time; the release frame adds nothing to the value OnUp compares
        // with the tap limit.
        finger->holdDuration += engine::Time::DeltaTime();
        OnHeld(*finger);
        break;
      }
      case engine::TouchPhase::Ended: {
        // A release is not checked against the zone, so a press taken inside it can still finish
        // outside.
        const std::shared_ptr<FingerTouch> finger = currentFinger[slot];
        if (finger) OnUp(*finger);
        m_currentTouchState = TouchState::NONE;
        // Emptied after OnUp, which looks the finger up in its slot for the tap test; emptying it
        // earlier would lose the tap.
        currentFinger[slot].reset();
        break;
      }
      case engine::TouchPhase::Canceled:
        break;
    }
    // Written after the events, so the next held frame finds this frame's position as its previous
    // one.
    previousPos[slot] = touch.position;
  }
}

void TouchManager::ProcessTwoFingers() {
  if (settings->useTwoFingerTouch) {
    // Must come first, as the two deltas read below are its results.
    PinchDetector::CalculatePinch();
    if (PinchDetector::pinchDistanceDelta != 0.0f) OnPinch(PinchDetector::pinchDistanceDelta);
    if (PinchDetector::turnAngleDelta != 0.0f) OnTurn(PinchDetector::turnAngleDelta);
  }
  // The state drops to NONE rather than SINGLE, so a remaining finger is picked up by the next
  // UpdateTouch.
  if (engine::Input::TouchCount() <= 1) m_currentTouchState = TouchState::NONE;
}

void TouchManager::OnDown(FingerTouch& finger) {
  OnTouchDown.Invoke(finger);
  RaiseOnce<const FingerTouch&>(OnNextDown, finger);
  oneMoveTypePerTouch = true;
  // The swipe starts after the down events, so their listeners still see the previous swipe in
  // Swipe().
  swipe.Start(finger.id, finger.current);
  if (const TouchManagerSettings* s = settings.Get()) swipeTimer = s->swipeMaxDuration;
}

void TouchManager::OnHeld(FingerTouch& finger) {
  OnTouchHeld.Invoke(finger);
  const TouchManagerSettings* s = settings.Get();
  // The flag is true while this press may still raise its move event, and is cleared once it has.
  if (!s || !s->useMoveType || !oneMoveTypePerTouch) return;
  TouchMoveType type = TouchMoveType::None;
  if (!DetectMoveTypes(finger.current - finger.previous, type)) return;
  OnMove.Invoke(type);
  // Set after the event, so a listener that reads LastMoveType gets the earlier move; the new one
  // is its argument.
  m_lastMoveType = type;
  oneMoveTypePerTouch = false;
}

void TouchManager::OnUp(FingerTouch& finger) {
  const TouchManagerSettings* s = settings.Get();
  if (!s) return;
  // With the restriction off, every release counts as no-drag, however far the finger went.
  if (s->useDragRestriction && IsDragRestrictionApply(finger.diff())) {
    OnTouchUpAfterDrag.Invoke(finger);
  } else {
    OnTouchUpNoDrag.Invoke(finger);
  }
  const FingerTouch* held = CurrentFinger(finger.id);
  // The tap test looks at time alone, so a quick drag also raises OnTap. With a limit of 0.1, a
  // hold of 0.05 seconds is a tap and 0.2 is not.
  if (held && held->holdDuration <= s->TapTreshold) OnTap.Invoke(finger);
  OnTouchUp.Invoke(finger);
  RaiseOnce<const FingerTouch&>(OnNextTap, finger);
  swipe.End(finger.current);
  // End has filled in a length even for a cancelled swipe, so the flag must be tested too. A
  // length equal to the minimum counts.
  if (!swipe.cancelled && swipe.length >= s->swipeMinLength) {
    onSwipe.Invoke(swipe);
    RaiseOnce<const SwipeInfo&>(onNextSwipe, swipe);
  }
}

void TouchManager::OnPinch(float distance) { OnPinchHeld.Invoke(distance); }

void TouchManager::OnTurn(float angle) { OnTurnHeld.Invoke(angle); }

bool TouchManager::IsOverUI(int32_t fingerId) {
  const engine::EventSystem* events = engine::EventSystem::Current();
  return events && events->IsPointerOverGameObject(fingerId);
}

bool TouchManager::IsPointerOverHalden() {
  const engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return false;
  if (events->IsPointerOverGameObject(engine::PointerEventData::c_mousePointerId)) return true;
  return events->IsPointerOverGameObject(0);
}

int TouchManager::ListenerCount() const {
  // An event added to the class has to be added to this sum by hand, or its listeners go
  // uncounted.
  return OnMove.ListenerCount() + OnTouchDown.ListenerCount() + OnNextDown.ListenerCount() +
         OnTouchHeld.ListenerCount() + OnTouchUp.ListenerCount() + OnTouchUpNoDrag.ListenerCount() +
         OnTouchUpAfterDrag.ListenerCount() + OnTap.ListenerCount() + OnNextTap.ListenerCount() +
         onSwipe.ListenerCount() + onNextSwipe.ListenerCount() + OnPinchHeld.ListenerCount() +
         OnTurnHeld.ListenerCount();
}

}  // namespace VelkorTools::TouchInput
