/*
 * Owns the window, turns its SDL events into application and screen state, and passes each event
 * on to listeners, the input source among them. Events are pumped at most once per frame number,
 * by whichever asks first, OnFrameStart or the input source's callback.
 */
#include "engine/render/WindowSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {

WindowSystem::WindowSystem(Engine& engine) : EngineService(engine) {}

WindowSystem::~WindowSystem() { Close(); }

WindowSystem* WindowSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindService<WindowSystem>() : nullptr;
}

bool WindowSystem::Open(const WindowSettings& settings, std::string& error) {
  // The old window goes first, so a failed Open leaves no window at all.
  Close();
  m_window = Window::Open(settings, error);
  if (!m_window) return false;
  ApplyDrawableSize();
  if (!settings.headless) ApplyNativeDisplayWidth();
  return true;
}

bool WindowSystem::OpenHeadless(int width, int height, std::string& error) {
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  settings.headless = true;
  settings.fitToDisplay = false;
  settings.resizable = false;
  return Open(settings, error);
}

void WindowSystem::Close() {
  if (!m_window) return;
  // GL calls act on the current context, so this window's is made current for the closing
  // listeners, and the window is destroyed only after they return.
  m_window->MakeCurrent();
  m_closing.Invoke();
  m_window.reset();
}

void WindowSystem::PumpEvents() {
  if (!m_window) return;
  const int64_t frame = Time::FrameCount();
  if (frame == m_pumpedFrame) return;
  // Stored before the loop, so a listener that calls back into PumpEvents returns at once instead
  // of starting a second loop.
  m_pumpedFrame = frame;
  SDL_Event event;
  // The window is tested again each round because a listener may have closed it.
  while (m_window && m_window->PollEvent(event)) {
    if (event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
    // Listeners run after HandleWindowEvent, so on a resize Screen has already been updated.
    m_eventReceived.Invoke(event);
  }
}

void WindowSystem::OnFrameStart() { PumpEvents(); }

void WindowSystem::UseAsInputSource() {
  InputSystem& input = GetEngine().GetService<InputSystem>();
  auto owned = std::make_unique<SdlInputSource>([this] { PumpEvents(); });
  // Kept for the listener after ownership moves to the input system; it is compared with the
  // current source before it is used.
  SdlInputSource* source = owned.get();
  if (m_window) {
    source->SetWindowSize(m_window->WindowWidth(), m_window->WindowHeight(), m_window->DrawableWidth(),
                          m_window->DrawableHeight());
  }
  input.SetSource(std::move(owned));
  // Without this, a second call would leave two listeners on the event.
  m_eventReceived.RemoveListener(m_inputListener);
  m_inputListener = m_eventReceived.AddListener([this, &input, source](const SDL_Event& event) {
    // The input system owns the source and may have replaced it since.
    if (input.Source() != source) return;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && m_window) {
      source->SetWindowSize(m_window->WindowWidth(), m_window->WindowHeight(), m_window->DrawableWidth(),
                            m_window->DrawableHeight());
    }
    source->HandleEvent(event);
  });
}

void WindowSystem::HandleWindowEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    Application::Quit();
    return;
  }
  // PumpEvents sends only quit and window events here, so past the quit check the union's window
  // member is the valid one.
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      ApplyDrawableSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Application::SetFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Application::SetFocused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Application::Quit();
      break;
    default:
      break;
  }
}

void WindowSystem::ApplyNativeDisplayWidth() {
  SDL_DisplayMode mode;
  if (SdlLibrary::Functions().GetDesktopDisplayMode(0, &mode) == 0) Screen::SetNativeDisplayWidth(mode.w);
}

void WindowSystem::ApplyDrawableSize() {
  const int width = m_window->DrawableWidth();
  const int height = m_window->DrawableHeight();
  // A zero size is ignored, so Screen keeps its last usable one.
  if (width > 0 && height > 0) Screen::SetSize(width, height);
}

}  // namespace engine
