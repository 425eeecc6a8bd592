#pragma once
// The screen: size in pixels, pixel density and the safe area. A window's size changes come through SetSize.
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace engine {

class Screen {
 public:
  // Inline: layout asks for the size many times a frame.
  static int Width() { return Engine::Current().ScreenInfo().width; }
  static int Height() { return Engine::Current().ScreenInfo().height; }
  // Dots per inch; 0 when unknown.
  static float Dpi();
  // The part of the screen that no notch or rounded corner covers, in pixels from the bottom-left.
  static Rect SafeArea();
  // The main display's native width in pixels, whatever the window's size; never 0.
  static int NativeDisplayWidth();

  // Sets the size; the safe area follows unless one was set explicitly. Raises SizeChanged only on a change.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(const Rect& area);
  // Ignores widths below 1.
  static void SetNativeDisplayWidth(int width);
  static Event<int, int>& SizeChanged();

  // How long the screen stays lit without input, in seconds, or one of the two values below; a stand-in
  // setting, kept for callers that set it.
  static constexpr int c_neverSleep = -1;      // the screen never dims
  static constexpr int c_systemSetting = -2;   // the device's own setting (the default)
  static int SleepTimeout();
  static void SetSleepTimeout(int value);
};

}  // namespace engine
