/*
 * Translates SDL events into engine input events: HandleEvent queues them in m_pending, and Poll
 * runs the pump and then hands the queue over in arrival order. The mouse and real touches share
 * one set of finger ids; m_mouseFingerDown and m_touchFingers together tell which are taken. Both
 * must be updated along with the events queued, or a finger could be pressed twice or released
 * without a press.
 */
#include "engine/input/SdlInputSource.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {

SdlInputSource::SdlInputSource(std::function<void()> pump) : m_pump(std::move(pump)) {}

void SdlInputSource::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  m_windowWidth = windowWidth;
  m_windowHeight = windowHeight;
  m_pixelWidth = pixelWidth;
  m_pixelHeight = pixelHeight;
}

int SdlInputSource::PixelWidth() const { return m_pixelWidth > 0 ? m_pixelWidth : Screen::Width(); }

int SdlInputSource::PixelHeight() const { return m_pixelHeight > 0 ? m_pixelHeight : Screen::Height(); }

// With an 800x600 window and a 1600x1200 drawable, a mouse at (100, 50) becomes (200, 1200 - 1 -
// 100) = (200, 1099). The extra 1 makes window row 0 the top pixel row, 1199, rather than 1200.
Vector2 SdlInputSource::FromWindow(float x, float y) const {
  const float sx = m_windowWidth > 0 ? static_cast<float>(PixelWidth()) / m_windowWidth : 1.0f;
  const float sy = m_windowHeight > 0 ? static_cast<float>(PixelHeight()) / m_windowHeight : 1.0f;
  // Window rows run down from the top; screen positions run up from the bottom.
  return {x * sx, static_cast<float>(PixelHeight()) - 1.0f - y * sy};
}

// SDL gives touch positions as 0..1 fractions from the top left, so the window size plays no part:
// (0.25, 0.25) on 1600x1200 becomes (400, 900).
Vector2 SdlInputSource::FromNormalized(float x, float y) const {
  return {x * PixelWidth(), (1.0f - y) * PixelHeight()};
}

bool SdlInputSource::TouchHolds(int fingerId) const {
  for (const auto& [sdlId, finger] : m_touchFingers) {
    if (finger == fingerId) return true;
  }
  return false;
}

// Counts up to the first id held by neither the mouse nor a touch: with the mouse on 0 and a touch
// on 1 it returns 2. The loop ends because only finitely many ids are held.
int SdlInputSource::FreeFingerId() const {
  for (int id = 0;; ++id) {
    if (!(id == c_mouseFinger && m_mouseFingerDown) && !TouchHolds(id)) return id;
  }
}

void SdlInputSource::CancelAll() {
  if (m_mouseFingerDown) {
    m_pending.push_back(InputEvent::Finger(InputEvent::Kind::FingerCancel, c_mouseFinger, {}));
    // The left button was reported pressed along with the finger, so it is let go here too.
    m_pending.push_back(InputEvent::Mouse(InputEvent::Kind::MouseButtonUp, 0, {}));
    m_mouseFingerDown = false;
  }
  for (const auto& [sdlId, finger] : m_touchFingers) {
    m_pending.push_back(InputEvent::Finger(InputEvent::Kind::FingerCancel, finger, {}));
  }
  // With the ids forgotten, a late motion or release of these fingers finds no entry and is
  // dropped, so a cancelled finger does not end twice.
  m_touchFingers.clear();
}

void SdlInputSource::HandleEvent(const SDL_Event& event) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      // SDL can synthesize mouse events from touches. The same touch also arrives as finger
      // events, so taking both would report it twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      const Vector2 p = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      m_pending.push_back(InputEvent::Mouse(Kind::MouseMove, 0, p));
      if (m_mouseFingerDown) m_pending.push_back(InputEvent::Finger(Kind::FingerMove, c_mouseFinger, p));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (button < 0) return;
      const Vector2 p = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      // Queued ahead of the button, so the pointer is already at the click when the press or
      // release is applied.
      m_pending.push_back(InputEvent::Mouse(Kind::MouseMove, 0, p));
      m_pending.push_back(InputEvent::Mouse(down ? Kind::MouseButtonDown : Kind::MouseButtonUp, button, p));
      // Only the left button acts as a finger. The second test drops a repeated press, and a
      // release whose finger is no longer down, as after a cancel on focus loss.
      if (button != 0 || down == m_mouseFingerDown) return;
      // On a touch screen with a mouse, a touch may already hold finger 0; the mouse then only points.
      if (down && TouchHolds(c_mouseFinger)) return;
      m_mouseFingerDown = down;
      m_pending.push_back(InputEvent::Finger(down ? Kind::FingerDown : Kind::FingerUp, c_mouseFinger, p));
      return;
    }
    case SDL_FINGERDOWN: {
      // A second down for a finger already tracked is ignored, so it keeps its id.
      if (m_touchFingers.count(event.tfinger.fingerId)) return;
      const int finger = FreeFingerId();
      m_touchFingers[event.tfinger.fingerId] = finger;
      const Vector2 p = FromNormalized(event.tfinger.x, event.tfinger.y);
      m_pending.push_back(InputEvent::Finger(Kind::FingerDown, finger, p));
      return;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto it = m_touchFingers.find(event.tfinger.fingerId);
      if (it == m_touchFingers.end()) return;
      const Kind kind = event.type == SDL_FINGERUP ? Kind::FingerUp : Kind::FingerMove;
      m_pending.push_back(InputEvent::Finger(kind, it->second, FromNormalized(event.tfinger.x, event.tfinger.y)));
      // Erased only after its id went into the event; from here on the next touch may reuse that
      // id.
      if (kind == Kind::FingerUp) m_touchFingers.erase(it);
      return;
    }
    case SDL_TEXTINPUT:
      m_pending.push_back(InputEvent::Typed(event.text.text));
      return;
    case SDL_KEYDOWN:
      // SDL's text events carry no backspace or return, so these come from key presses. Key
      // repeats arrive as further SDL_KEYDOWN events, so a held backspace keeps deleting.
      if (event.key.keysym.sym == SDLK_BACKSPACE) m_pending.push_back(InputEvent::Typed("\b"));
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
        m_pending.push_back(InputEvent::Typed("\n"));
      }
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
      return;
    default:
      return;
  }
}

void SdlInputSource::Poll(int64_t /*frame*/, std::vector<InputEvent>& events) {
  // Must run before the copy, or events it delivers would wait a frame. The check matters because
  // calling an empty std::function throws.
  if (m_pump) m_pump();
  events.insert(events.end(), m_pending.begin(), m_pending.end());
  m_pending.clear();
}

void SdlInputSource::ApplyCursorLock(CursorLockMode mode, bool visible) {
  // Without SDL loaded there is no video and so no cursor; loading it here would cost a headless run.
  if (!SdlLibrary::IsLoaded()) return;
  const SdlFunctions& sdl = SdlLibrary::Functions();
  if (!sdl.WasInit(SDL_INIT_VIDEO)) return;
  sdl.SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
  // SDL returns null when no window has mouse focus; the grab is then left as it was.
  if (SDL_Window* window = sdl.GetMouseFocus()) {
    sdl.SetWindowGrab(window, mode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  }
  // A locked cursor stays hidden even when `visible` is true.
  sdl.ShowCursor(visible && mode != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
