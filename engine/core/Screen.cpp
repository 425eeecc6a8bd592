/*
 * Reads and changes the screen state held by the running engine, so a current engine must exist
 * before most calls. The size, the safe area and the change event are tied together in SetSize.
 */
#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
Engine::ScreenState& S() { return Engine::Current().ScreenInfo(); }
}  // namespace

float Screen::Dpi() { return S().dpi; }
Rect Screen::SafeArea() { return S().safeArea; }
int Screen::NativeDisplayWidth() { return S().nativeDisplayWidth; }

void Screen::SetNativeDisplayWidth(int width) {
  if (width > 0) S().nativeDisplayWidth = width;
}

void Screen::SetSize(int width, int height) {
  Engine::ScreenState& s = S();
  if (width <= 0 || height <= 0) return;
  if (s.width == width && s.height == height) return;
  s.width = width;
  s.height = height;
  // Without an explicit area, 800 by 600 gives Rect(0, 0, 800, 600). This precedes the event, so
  // listeners read the new values.
  if (!s.safeAreaExplicit) s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  SizeChanged().Invoke(width, height);
}

void Screen::SetDpi(float dpi) { S().dpi = dpi < 0.0f ? 0.0f : dpi; }

void Screen::SetSafeArea(const Rect& area) {
  S().safeArea = area;
  S().safeAreaExplicit = true;
}

// One event serves the whole process, created on first use, not per engine.
Event<int, int>& Screen::SizeChanged() {
  static Event<int, int> changed;
  return changed;
}

int Screen::SleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

}  // namespace engine
