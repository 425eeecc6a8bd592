#pragma once
// Input from the SDL window: the left mouse button is finger 0 (pressed, moved while held, released) unless
// a touch holds it, real touch fingers take the lowest free finger ids, the pointer reports its position and
// buttons, and typed text arrives as text. Positions become pixels from the bottom-left of the drawable
// area. When the window loses focus every finger held is cancelled, since its release may never arrive.
//
// The window's event pump hands events to HandleEvent; Poll first runs the pump it was given, so events
// of this frame arrive whatever the order of the engine's services.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

class SdlInputSource : public InputSource {
 public:
  explicit SdlInputSource(std::function<void()> pump = {});

  // Sizes of the window (mouse coordinates) and of its drawable area (pixels); until set, the pixel size
  // is the engine's screen size and the window size equals it.
  void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // Takes mouse, touch, keyboard, text and focus events; others are ignored.
  void HandleEvent(const SDL_Event& event);

  void Poll(int64_t frame, std::vector<InputEvent>& events) override;
  bool MousePresent() const override { return true; }
  void ApplyCursorLock(CursorLockMode mode, bool visible) override;

  static constexpr int c_mouseFinger = 0;

 private:
  Vector2 FromWindow(float x, float y) const;
  Vector2 FromNormalized(float x, float y) const;
  int PixelWidth() const;
  int PixelHeight() const;
  bool TouchHolds(int fingerId) const;
  int FreeFingerId() const;
  void CancelAll();

  std::function<void()> m_pump;
  std::vector<InputEvent> m_pending;
  std::map<int64_t, int> m_touchFingers;  // SDL finger id -> engine finger id
  bool m_mouseFingerDown = false;
  int m_windowWidth = 0;
  int m_windowHeight = 0;
  int m_pixelWidth = 0;
  int m_pixelHeight = 0;
};

}  // namespace engine
