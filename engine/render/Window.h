#pragma once
// The operating-system window and its OpenGL 3.3 core context, through SDL2. A headless window uses SDL's
// offscreen video driver: the same code path with no display, so screenshots work without an X server.
// The video driver is chosen by the first window of the process and stays for the rest of it.
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
  std::string title = "qel";
  int width = 1080;          // pixels asked for
  int height = 1920;
  bool headless = false;     // offscreen video driver; nothing is shown
  bool resizable = true;
  bool fitToDisplay = true;  // shrink the asked size, keeping its shape, to fit the usable display area
  bool vsync = true;
};

class Window {
 public:
  // Opens the window with a current GL context; returns null and fills error when that fails.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsHeadless() const { return m_headless; }
  // The size in pixels of what is drawn (differs from the window size on high-density displays).
  int DrawableWidth() const;
  int DrawableHeight() const;
  // The size in window coordinates, which mouse events use.
  int WindowWidth() const;
  int WindowHeight() const;

  void MakeCurrent();
  void SwapBuffers();
  // The next pending event of the whole SDL queue; false when there is none.
  bool PollEvent(SDL_Event& event);
  void SetTitle(const std::string& title);
  SDL_Window* Handle() const { return m_window; }

 private:
  Window() = default;

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;  // SDL_GLContext
  bool m_headless = false;
};

}  // namespace engine
