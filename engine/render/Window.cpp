#include "engine/render/Window.h"

#include <algorithm>

#include "engine/platform/GlLibrary.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {
namespace {

// Largest size of the asked shape that fits the display's usable area, never larger than asked.
void FitToDisplay(const SdlFunctions& sdl, int& width, int& height) {
  SDL_Rect usable;
  if (sdl.GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // Leave room for the title bar and borders, which the usable area does not count.
  const double scale = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.92 / height});
  width = std::max(1, static_cast<int>(width * scale));
  height = std::max(1, static_cast<int>(height * scale));
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  if (settings.width <= 0 || settings.height <= 0) {
    error = "window size must be positive";
    return nullptr;
  }
  const SdlFunctions* loaded = SdlLibrary::Load(error);
  if (!loaded) return nullptr;
  const SdlFunctions& sdl = *loaded;
  // The driver is chosen when video starts, so the hint must come first. Touches must not also arrive as
  // mouse events: the input source maps both to fingers.
  if (settings.headless) sdl.SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  sdl.SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  sdl.SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Video stays up and the GL library loaded for the rest of the process once started: SDL would unload
  // the driver with the last window, and loading it again for every window costs time and strands the
  // driver's allocations (leak checkers report them).
  static bool videoStarted = false;
  if (!videoStarted) {
    if (sdl.InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("SDL video failed to start: ") + sdl.GetError();
      return nullptr;
    }
    if (sdl.GL_LoadLibrary(nullptr) != 0) {
      error = std::string("no OpenGL library: ") + sdl.GetError();
      return nullptr;
    }
    // The renderer's own GL functions, before anything draws.
    if (!GlLibrary::Load(error)) return nullptr;
    videoStarted = true;
  }
  std::unique_ptr<Window> window(new Window());
  window->m_headless = settings.headless || std::string(sdl.GetCurrentVideoDriver()) == "offscreen";

  sdl.GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  sdl.GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  sdl.GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  sdl.GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  sdl.GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  sdl.GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  int width = settings.width;
  int height = settings.height;
  if (settings.fitToDisplay && !window->m_headless) FitToDisplay(sdl, width, height);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (window->m_headless) flags |= SDL_WINDOW_HIDDEN;
  if (settings.resizable && !window->m_headless) flags |= SDL_WINDOW_RESIZABLE;
  window->m_window = sdl.CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, flags);
  if (!window->m_window) {
    error = std::string("SDL could not open a window: ") + sdl.GetError();
    return nullptr;
  }
  window->m_context = sdl.GL_CreateContext(window->m_window);
  if (!window->m_context) {
    error = std::string("no OpenGL 3.3 core context: ") + sdl.GetError();
    return nullptr;  // the destructor closes the window
  }
  sdl.GL_MakeCurrent(window->m_window, window->m_context);
  if (!window->m_headless) sdl.GL_SetSwapInterval(settings.vsync ? 1 : 0);
  return window;
}

Window::~Window() {
  if (m_context) SdlLibrary::Functions().GL_DeleteContext(m_context);
  if (m_window) SdlLibrary::Functions().DestroyWindow(m_window);
}

int Window::DrawableWidth() const {
  int w = 0, h = 0;
  SdlLibrary::Functions().GL_GetDrawableSize(m_window, &w, &h);
  return w;
}

int Window::DrawableHeight() const {
  int w = 0, h = 0;
  SdlLibrary::Functions().GL_GetDrawableSize(m_window, &w, &h);
  return h;
}

int Window::WindowWidth() const {
  int w = 0, h = 0;
  SdlLibrary::Functions().GetWindowSize(m_window, &w, &h);
  return w;
}

int Window::WindowHeight() const {
  int w = 0, h = 0;
  SdlLibrary::Functions().GetWindowSize(m_window, &w, &h);
  return h;
}

void Window::MakeCurrent() { SdlLibrary::Functions().GL_MakeCurrent(m_window, m_context); }

void Window::SwapBuffers() { SdlLibrary::Functions().GL_SwapWindow(m_window); }

bool Window::PollEvent(SDL_Event& event) { return SdlLibrary::Functions().PollEvent(&event) == 1; }

void Window::SetTitle(const std::string& title) { SdlLibrary::Functions().SetWindowTitle(m_window, title.c_str()); }

}  // namespace engine
