/*
 * Turns raw input events into state that holds still for a whole frame: touches with phases, mouse
 * buttons with down and up edges, the pointer and typed text. OnFrameStart clears last frame's
 * edges, puts events left over from earlier frames ahead of newly polled ones, and applies them in
 * order. An event whose finger or button already changed this frame is refused by Apply and kept
 * in m_deferred, so a quick tap or click is spread over frames instead of vanishing within one.
 * m_touches and m_lastChange run in parallel, index for index.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "engine/input/ScriptedInputSource.h"

namespace engine {

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

InputSystem::InputSystem(Engine& engine) : EngineService(engine) {}
InputSystem::~InputSystem() = default;

void InputSystem::SetSource(std::unique_ptr<InputSource> source) {
  m_source = std::move(source);
  // Waiting events came from the old source and are dropped with it; the cursor settings outlive
  // the change and are handed to the new one.
  m_deferred.clear();
  if (m_source) m_source->ApplyCursorLock(m_cursorLock, m_cursorVisible);
}

ScriptedInputSource& InputSystem::UseScriptedSource() {
  auto source = std::make_unique<ScriptedInputSource>();
  // Taken before the move; the system owns the script, so the reference lasts until the source is
  // replaced.
  ScriptedInputSource& script = *source;
  SetSource(std::move(source));
  return script;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
  for (const Touch& t : m_touches) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

Touch* InputSystem::FindMutable(int fingerId) {
  return const_cast<Touch*>(FindTouch(fingerId));
}

bool InputSystem::MouseButton(int button) const {
  return button >= 0 && button < c_mouseButtons && m_mouseHeld[button];
}
bool InputSystem::MouseButtonDown(int button) const {
  return button >= 0 && button < c_mouseButtons && m_mouseDown[button];
}
bool InputSystem::MouseButtonUp(int button) const {
  return button >= 0 && button < c_mouseButtons && m_mouseUp[button];
}

void InputSystem::SetCursorLock(CursorLockMode mode) {
  m_cursorLock = mode;
  if (m_source) m_source->ApplyCursorLock(m_cursorLock, m_cursorVisible);
}

void InputSystem::SetCursorVisible(bool visible) {
  m_cursorVisible = visible;
  if (m_source) m_source->ApplyCursorLock(m_cursorLock, m_cursorVisible);
}

bool InputSystem::ChangedPhaseThisFrame(const Touch& touch) const {
  return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void InputSystem::BeginFrame() {
  // Touches that ended last frame are gone; the others stand still until an event moves them.
  for (size_t i = m_touches.size(); i-- > 0;) {
    // Walking from the back keeps the indices still to be visited valid after an erase, and both
    // lists lose the same entry.
    if (m_touches[i].phase == TouchPhase::Ended || m_touches[i].phase == TouchPhase::Canceled) {
      m_touches.erase(m_touches.begin() + static_cast<std::ptrdiff_t>(i));
      m_lastChange.erase(m_lastChange.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (Touch& t : m_touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2();
    t.deltaTime = 0.0f;
  }
  for (int b = 0; b < c_mouseButtons; ++b) {
    m_mouseDown[b] = false;
    m_mouseUp[b] = false;
  }
  m_inputString.clear();
  m_mouseMoved = false;
}

void InputSystem::OnFrameStart() {
  BeginFrame();
  m_polled.clear();
  // Leftovers go first because Poll appends and they are older than what it brings. The swap also
  // leaves m_deferred empty for this frame's refusals.
  m_polled.swap(m_deferred);
  if (m_source) m_source->Poll(Time::FrameCount(), m_polled);

  // One time for every event of the frame, so a deferred event counts from the frame it is applied
  // in.
  const double now = Time::UnscaledTimeAsDouble();
  // Once one event of a finger (or button) waits, its later events wait too, so their order is kept.
  std::set<int> heldFingers;
  std::set<int> heldButtons;
  for (const InputEvent& e : m_polled) {
    const bool finger = e.kind == InputEvent::Kind::FingerDown || e.kind == InputEvent::Kind::FingerMove ||
                        e.kind == InputEvent::Kind::FingerUp || e.kind == InputEvent::Kind::FingerCancel;
    const bool button = e.kind == InputEvent::Kind::MouseButtonDown || e.kind == InputEvent::Kind::MouseButtonUp;
    const bool held = (finger && heldFingers.count(e.id)) || (button && heldButtons.count(e.id));
    // Take down, move and up of a new finger in one poll: the down applies, the move is refused
    // since the phase is Began, and the up waits behind it. Next frame the move and the up both
    // apply, and the touch reads Ended.
    if (held || !Apply(e, now)) {
      m_deferred.push_back(e);
      if (finger) heldFingers.insert(e.id);
      if (button) heldButtons.insert(e.id);
    }
  }
  FollowFirstTouchWithoutMouse();
}

void InputSystem::FollowFirstTouchWithoutMouse() {
  // On a touch screen the pointer is the first finger, and it stays where that finger last was. A window's
  // mouse also drives finger 0, so both agree there; a touch only takes over in frames the mouse is still.
  if (!m_mouseMoved && !m_touches.empty()) m_mousePosition = m_touches.front().position;
}

bool InputSystem::Apply(const InputEvent& event, double now) {
  switch (event.kind) {
    case InputEvent::Kind::FingerDown:
    case InputEvent::Kind::FingerMove:
    case InputEvent::Kind::FingerUp:
    case InputEvent::Kind::FingerCancel:
      return ApplyFinger(event, now);
    case InputEvent::Kind::MouseMove:
      m_mousePosition = event.position;
      m_mouseMoved = true;
      return true;
    case InputEvent::Kind::MouseButtonDown:
    case InputEvent::Kind::MouseButtonUp:
      return ApplyMouseButton(event);
    case InputEvent::Kind::Text:
      m_inputString += event.text;
      return true;
  }
  return true;
}

bool InputSystem::ApplyFinger(const InputEvent& event, double now) {
  Touch* touch = FindMutable(event.id);
  const size_t index = touch ? static_cast<size_t>(touch - m_touches.data()) : 0;
  switch (event.kind) {
    case InputEvent::Kind::FingerDown: {
      if (touch) {
        // A press of a finger that is still down: its release was lost. End it now, press next frame.
        if (!ChangedPhaseThisFrame(*touch)) touch->phase = TouchPhase::Ended;
        return false;
      }
      Touch t;
      t.fingerId = event.id;
      t.position = event.position;
      t.rawPosition = event.position;
      t.phase = TouchPhase::Began;
      // A negative release time never counts as near. Three quick taps on one spot give tap counts
      // of 1, 2 and 3, as each release stores the count the next press adds to.
      const bool nearLastTap = m_lastRelease.time >= 0.0 && now - m_lastRelease.time <= c_multiTapSeconds &&
                               Vector2::Distance(m_lastRelease.position, event.position) <= c_multiTapPixels;
      t.tapCount = nearLastTap ? m_lastRelease.tapCount + 1 : 1;
      m_touches.push_back(t);
      m_lastChange.push_back(now);
      return true;
    }
    case InputEvent::Kind::FingerMove: {
      if (!touch) return true;  // a move of a finger that never went down
      // Moved is not among these phases, so several moves in a frame add up in deltaPosition: from
      // x 10 to 14 and then to 20 gives 10.
      if (ChangedPhaseThisFrame(*touch)) return false;
      if (event.position == touch->position) return true;
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      touch->phase = TouchPhase::Moved;
      touch->deltaTime = static_cast<float>(now - m_lastChange[index]);
      m_lastChange[index] = now;
      return true;
    }
    case InputEvent::Kind::FingerUp:
    case InputEvent::Kind::FingerCancel: {
      if (!touch) return true;
      if (ChangedPhaseThisFrame(*touch)) return false;
      // Only a release brings a last position; a cancelled touch ends where it was.
      if (event.kind == InputEvent::Kind::FingerUp && event.position != touch->position) {
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
      }
      touch->phase = event.kind == InputEvent::Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      // Cancelled touches are not remembered, so they never start or extend a run of taps.
      if (touch->phase == TouchPhase::Ended) m_lastRelease = {touch->position, now, touch->tapCount};
      return true;
    }
    default:
      return true;
  }
}

bool InputSystem::ApplyMouseButton(const InputEvent& event) {
  const int b = event.id;
  if (b < 0 || b >= c_mouseButtons) return true;
  // With press and release in one frame, the release is refused here and shows as up in the next.
  if (m_mouseDown[b] || m_mouseUp[b]) return false;  // one change per button and frame
  if (event.kind == InputEvent::Kind::MouseButtonDown) {
    // A press while held, or a release while up, is used up without an edge.
    if (m_mouseHeld[b]) return true;
    m_mouseHeld[b] = true;
    m_mouseDown[b] = true;
  } else {
    if (!m_mouseHeld[b]) return true;
    m_mouseHeld[b] = false;
    m_mouseUp[b] = true;
  }
  return true;
}

}  // namespace engine
