#pragma once
// SDL is loaded only when a window, a sound device or the window's input is first needed, never at process
// start: the library and the dozens of system libraries it depends on (sound servers, X11, Wayland, D-Bus,
// ...) take longer to map and relocate than a short headless run takes to play. SDL's headers still give
// the types, constants and function signatures; calls go through the table of functions resolved here.
#include <SDL.h>

#include <string>

// Every SDL function the engine calls, by its name without the "SDL_" prefix.
#define ENGINE_SDL_FUNCTIONS(X) \
  X(InitSubSystem)              \
  X(QuitSubSystem)              \
  X(WasInit)                    \
  X(GetError)                   \
  X(SetHint)                    \
  X(GetCurrentVideoDriver)      \
  X(GetDisplayUsableBounds)     \
  X(GetDesktopDisplayMode)      \
  X(CreateWindow)               \
  X(DestroyWindow)              \
  X(GetWindowID)                \
  X(GetWindowSize)              \
  X(SetWindowSize)              \
  X(SetWindowTitle)             \
  X(SetWindowGrab)              \
  X(GetMouseFocus)              \
  X(SetRelativeMouseMode)       \
  X(ShowCursor)                 \
  X(PollEvent)                  \
  X(PushEvent)                  \
  X(GL_LoadLibrary)             \
  X(GL_SetAttribute)            \
  X(GL_CreateContext)           \
  X(GL_DeleteContext)           \
  X(GL_MakeCurrent)             \
  X(GL_SetSwapInterval)         \
  X(GL_SwapWindow)              \
  X(GL_GetDrawableSize)         \
  X(OpenAudioDevice)            \
  X(PauseAudioDevice)           \
  X(LockAudioDevice)            \
  X(UnlockAudioDevice)          \
  X(CloseAudioDevice)

namespace engine {

// One pointer per function, typed by SDL's own declaration: `sdl.CreateWindow(...)` calls SDL_CreateWindow.
struct SdlFunctions {
#define ENGINE_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
  ENGINE_SDL_FUNCTIONS(ENGINE_SDL_POINTER)
#undef ENGINE_SDL_POINTER
};

class SdlLibrary {
 public:
  static constexpr const char* c_fileName = "libSDL2-2.0.so.0";

  // The process's SDL, loaded at the first call and kept until the process ends (SDL's threads and exit
  // handlers may still run code from it). Null when the library or one of its functions cannot be
  // found, with a reason naming the library and the function; every later call gives the same answer.
  static const SdlFunctions* Load(std::string& error);
  // Whether Load has succeeded. Code that only adjusts SDL's state asks this first, so that it never
  // loads SDL where nothing opened a window or a device.
  static bool IsLoaded();
  // The functions, once Load has succeeded: for code that runs only while a window or device is open.
  static const SdlFunctions& Functions();

  // Opens `fileName` and resolves every function of the table from it; false with the reason otherwise,
  // and then nothing stays loaded. Load uses it with c_fileName.
  static bool LoadFrom(const char* fileName, SdlFunctions& table, std::string& error);
};

}  // namespace engine
