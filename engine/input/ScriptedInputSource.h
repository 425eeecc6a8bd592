#pragma once
// An input source that plays a script: tests and the autoplay bot press, move and release fingers over
// frames as a player would. Each poll hands out the events scripted for that frame.
//
// The step builders (Press, Move, Hold, Release, Tap, Drag, Type) append one after the other: each starts
// on the frame where the previous one ended. Two fingers at once: note Cursor(), script the first finger,
// SetCursor() back, script the second. Schedule() places a single event on any future frame.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

class ScriptedInputSource : public InputSource {
 public:
  // Low level: the event arrives with the poll `framesFromNow` frames ahead (0 is the next frame).
  void Schedule(int framesFromNow, const InputEvent& event);

  // Finger down at the position (1 frame).
  void Press(int finger, const Vector2& position);
  // From the finger's last scripted position to `to` in equal steps over `frames` frames (at least 1).
  void Move(int finger, const Vector2& to, int frames = 1);
  // Lets `frames` frames pass with nothing new (a pressed finger is stationary).
  void Hold(int frames);
  // Finger up where it last was (1 frame).
  void Release(int finger);
  // The system takes the touch away (1 frame).
  void Cancel(int finger);
  // Press, then release on the next frame.
  void Tap(int finger, const Vector2& position);
  // Press at `from`, move to `to` over `frames` frames, release.
  void Drag(int finger, const Vector2& from, const Vector2& to, int frames);
  // Text typed on one frame ('\b' backspace, '\n' return).
  void Type(const std::string& text);
  // The mouse (a desktop pointer, independent of the fingers).
  void MouseMove(const Vector2& position);
  void MouseDown(int button = 0);
  void MouseUp(int button = 0);

  // Where the next step goes, in frames from now.
  int Cursor() const { return m_cursor; }
  void SetCursor(int framesFromNow) { m_cursor = framesFromNow < 0 ? 0 : framesFromNow; }
  // Frames until the last scripted event has been handed out.
  int PendingFrames() const { return static_cast<int>(m_frames.size()); }
  bool IsIdle() const { return m_frames.empty(); }
  // Drops everything not yet handed out.
  void Clear();

  void Poll(int64_t frame, std::vector<InputEvent>& events) override;
  bool MousePresent() const override { return m_mouseUsed; }

 private:
  std::vector<InputEvent>& FrameAt(int framesFromNow);
  Vector2 LastPosition(int finger) const;

  std::deque<std::vector<InputEvent>> m_frames;  // m_frames[0] goes out with the next poll
  int m_cursor = 0;
  std::map<int, Vector2> m_lastPositions;        // per finger, as scripted so far
  Vector2 m_lastMousePosition;
  bool m_mouseUsed = false;
};

}  // namespace engine
