#pragma once
// The engine's window: opens it, pumps its events once per frame and turns window events into the
// engine's screen size, focus and quit request. Every event then goes to listeners, such as the SDL input
// source. Closing the window first raises Closing, so GPU resources go before their context.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/render/Window.h"

namespace engine {

class WindowSystem : public EngineService {
 public:
  explicit WindowSystem(Engine& engine);
  ~WindowSystem() override;

  // The running engine's window system, or null when it has none.
  static WindowSystem* Find();

  // Opens the window (closing any open one) and sets the screen size to its drawable size.
  bool Open(const WindowSettings& settings, std::string& error);
  // A hidden offscreen window of exactly this size, for tests and headless runs.
  bool OpenHeadless(int width, int height, std::string& error);
  void Close();
  bool IsOpen() const { return m_window != nullptr; }
  Window* GetWindow() const { return m_window.get(); }

  // Handles every pending event; runs once per frame however often it is called, so an input source can
  // call it before it samples without depending on the order of services.
  void PumpEvents();

  // Makes the window the engine's input source: the mouse as finger 0, touches, text (see SdlInputSource).
  void UseAsInputSource();

  // Every event, in arrival order, after the window system has applied it.
  Event<const SDL_Event&>& EventReceived() { return m_eventReceived; }
  // Raised before the window and its GL context are destroyed.
  Event<>& Closing() { return m_closing; }

  void OnFrameStart() override;

 private:
  void HandleWindowEvent(const SDL_Event& event);
  void ApplyDrawableSize();
  // The main display's own width, for the screen's native width.
  void ApplyNativeDisplayWidth();

  std::unique_ptr<Window> m_window;
  Event<const SDL_Event&> m_eventReceived;
  ListenerHandle m_inputListener;
  Event<> m_closing;
  int64_t m_pumpedFrame = -1;
};

}  // namespace engine
