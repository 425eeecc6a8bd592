/*
 * Holds a queue of event lists, one per coming frame, which Schedule fills and Poll empties from
 * the front. The step builders write at m_cursor and move it on, while Poll lowers it by one as it
 * drops a frame, so queue and cursor both count from the next poll. Positions are remembered as
 * they are scripted, not as they play, so a finger's steps must be scripted in playing order.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>

namespace engine {

// Negative offsets land on the next poll. Growing fills the gap with empty frames: offset 4 with 2
// frames queued resizes to 5.
std::vector<InputEvent>& ScriptedInputSource::FrameAt(int framesFromNow) {
  const size_t index = static_cast<size_t>(std::max(framesFromNow, 0));
  if (m_frames.size() <= index) m_frames.resize(index + 1);
  return m_frames[index];
}

Vector2 ScriptedInputSource::LastPosition(int finger) const {
  const auto it = m_lastPositions.find(finger);
  return it == m_lastPositions.end() ? Vector2() : it->second;
}

void ScriptedInputSource::Schedule(int framesFromNow, const InputEvent& event) {
  FrameAt(framesFromNow).push_back(event);
  if (event.kind == InputEvent::Kind::FingerDown || event.kind == InputEvent::Kind::FingerMove ||
      event.kind == InputEvent::Kind::FingerUp) {
    m_lastPositions[event.id] = event.position;
  }
  if (event.kind == InputEvent::Kind::MouseMove || event.kind == InputEvent::Kind::MouseButtonDown ||
      event.kind == InputEvent::Kind::MouseButtonUp) {
    m_mouseUsed = true;
  }
}

void ScriptedInputSource::Press(int finger, const Vector2& position) {
  Schedule(m_cursor++, InputEvent::Finger(InputEvent::Kind::FingerDown, finger, position));
}

void ScriptedInputSource::Move(int finger, const Vector2& to, int frames) {
  frames = std::max(frames, 1);
  // Read before the loop, because Schedule overwrites the finger's last position at every step.
  const Vector2 from = LastPosition(finger);
  for (int i = 1; i <= frames; ++i) {
    // From x 0 to 30 over 3 frames this gives 10, 20, 30; the last step uses `to` itself, so
    // rounding cannot miss the target.
    const Vector2 p = Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames));
    Schedule(m_cursor++, InputEvent::Finger(InputEvent::Kind::FingerMove, finger, i == frames ? to : p));
  }
}

void ScriptedInputSource::Hold(int frames) {
  m_cursor += std::max(frames, 0);
}

void ScriptedInputSource::Release(int finger) {
  Schedule(m_cursor++, InputEvent::Finger(InputEvent::Kind::FingerUp, finger, LastPosition(finger)));
}

void ScriptedInputSource::Cancel(int finger) {
  Schedule(m_cursor++, InputEvent::Finger(InputEvent::Kind::FingerCancel, finger, LastPosition(finger)));
}

void ScriptedInputSource::Tap(int finger, const Vector2& position) {
  Press(finger, position);
  Release(finger);
}

void ScriptedInputSource::Drag(int finger, const Vector2& from, const Vector2& to, int frames) {
  Press(finger, from);
  Move(finger, to, frames);
  Release(finger);
}

void ScriptedInputSource::Type(const std::string& text) {
  Schedule(m_cursor++, InputEvent::Typed(text));
}

void ScriptedInputSource::MouseMove(const Vector2& position) {
  m_lastMousePosition = position;
  Schedule(m_cursor++, InputEvent::Mouse(InputEvent::Kind::MouseMove, 0, position));
}

void ScriptedInputSource::MouseDown(int button) {
  Schedule(m_cursor++, InputEvent::Mouse(InputEvent::Kind::MouseButtonDown, button, m_lastMousePosition));
}

void ScriptedInputSource::MouseUp(int button) {
  Schedule(m_cursor++, InputEvent::Mouse(InputEvent::Kind::MouseButtonUp, button, m_lastMousePosition));
}

void ScriptedInputSource::Clear() {
  m_frames.clear();
  m_cursor = 0;
}

void ScriptedInputSource::Poll(int64_t /*frame*/, std::vector<InputEvent>& events) {
  if (!m_frames.empty()) {
    for (InputEvent& e : m_frames.front()) events.push_back(std::move(e));
    m_frames.pop_front();
  }
  // Keeps the cursor on the same scripted frame after the queue shifts; at 0 it stays, since the
  // next poll is the earliest frame a step can use.
  if (m_cursor > 0) --m_cursor;
}

}  // namespace engine
