#pragma once
// The frame's input: touches with their phases, the mouse pointer and its buttons, text typed, and the
// cursor lock. At the start of every frame it polls its source once and turns the raw events into this
// frame's state, so every component sees the same touches during a frame.
//
// Phases follow the press: Began on the first frame, then Moved or Stationary, then Ended (or Canceled) on
// the last frame, after which the touch is gone. A finger is never reported Began and Ended in one frame:
// a release arriving in the press frame waits for the next one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"

namespace engine {

class ScriptedInputSource;

class InputSystem : public EngineService {
 public:
  static constexpr int c_mouseButtons = 3;
  static constexpr float c_multiTapSeconds = 0.3f;  // a new press this soon after a release counts as a further tap
  static constexpr float c_multiTapPixels = 50.0f;  // ...when it lands this close to it

  explicit InputSystem(Engine& engine);
  ~InputSystem() override;

  // The source polled each frame; null means no input at all.
  void SetSource(std::unique_ptr<InputSource> source);
  InputSource* Source() const { return m_source.get(); }
  // Installs a fresh scripted source and returns it (tests, the autoplay bot).
  ScriptedInputSource& UseScriptedSource();

  // Touches of this frame, in the order their fingers went down.
  const std::vector<Touch>& Touches() const { return m_touches; }
  int TouchCount() const { return static_cast<int>(m_touches.size()); }
  // The touch of that finger this frame, or null.
  const Touch* FindTouch(int fingerId) const;

  bool MousePresent() const { return m_source && m_source->MousePresent(); }
  // The mouse pointer; in frames the mouse does not move, the first touch's position (kept after its
  // release), as on a touch screen.
  Vector2 MousePosition() const { return m_mousePosition; }
  // Held this frame / pressed this frame / released this frame.
  bool MouseButton(int button) const;
  bool MouseButtonDown(int button) const;
  bool MouseButtonUp(int button) const;

  // Text typed since the previous frame ('\b' backspace, '\n' return).
  const std::string& InputString() const { return m_inputString; }

  CursorLockMode CursorLock() const { return m_cursorLock; }
  bool CursorVisible() const { return m_cursorVisible; }
  void SetCursorLock(CursorLockMode mode);
  void SetCursorVisible(bool visible);

  void OnFrameStart() override;

 private:
  struct FingerRelease {
    Vector2 position;
    double time = -1.0;
    int tapCount = 0;
  };

  void BeginFrame();
  // Applies one event; returns false when it must wait for the next frame.
  bool Apply(const InputEvent& event, double now);
  bool ApplyFinger(const InputEvent& event, double now);
  bool ApplyMouseButton(const InputEvent& event);
  Touch* FindMutable(int fingerId);
  bool ChangedPhaseThisFrame(const Touch& touch) const;
  void FollowFirstTouchWithoutMouse();

  std::unique_ptr<InputSource> m_source;
  std::vector<Touch> m_touches;
  std::vector<double> m_lastChange;       // per touch: unscaled time of its last position change
  std::vector<InputEvent> m_deferred;     // events held back to the next frame
  std::vector<InputEvent> m_polled;       // scratch
  FingerRelease m_lastRelease;
  Vector2 m_mousePosition;
  bool m_mouseMoved = false;              // a mouse move arrived this frame
  bool m_mouseHeld[c_mouseButtons] = {};
  bool m_mouseDown[c_mouseButtons] = {};
  bool m_mouseUp[c_mouseButtons] = {};
  std::string m_inputString;
  CursorLockMode m_cursorLock = CursorLockMode::None;
  bool m_cursorVisible = true;
};

}  // namespace engine
