/*
 * Tracks the screen's width over height and raises an event when it differs from the last value
 * kept. The wake takes the first ratio silently if the screen has a size by then; otherwise the
 * first update that finds a size announces it. The size helpers build on one another: pixels per
 * centimetre and the phone test both go through the effective dpi.
 */
#include "VelkorTools/Core/Helpers/Device.h"

#include <cmath>

#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"

namespace VelkorTools::Core::Helpers {

Device::Device() { SetFrameCallbacks(engine::c_callbackUpdate); }

void Device::Describe(engine::TypeBuilder<Device>& type) {
  type.Name("VelkorTools.Core.Helpers.Device");
  type.StaticField("ratio", &Device::ratio).Private();
  type.StaticField("b_ratio", &Device::b_ratio).Private();
}

void Device::ResetStaticStateForTests() {
  SingletonAutoInitialize::ResetStaticStateForTests();
  ratio = 0.0f;
  b_ratio = 0.0f;
  s_onRatioChanged.RemoveAllListeners();
}

bool Device::ScreenHasSize() { return engine::Screen::Width() > 0 && engine::Screen::Height() > 0; }

float Device::ScreenRatio() {
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

void Device::Awake() {
  SingletonAutoInitialize::Awake();
  if (ScreenHasSize()) ratio = ScreenRatio();
}

void Device::Update() {
  // With a height of 0 the division could give NaN, which never equals itself, so the event would
  // be raised on each update.
  if (!ScreenHasSize()) return;
  b_ratio = ScreenRatio();
  if (b_ratio == ratio) return;
  // Stored before the event is raised, so a listener that calls Ratio() reads the new value.
  ratio = b_ratio;
  s_onRatioChanged.Invoke();
}

float Device::ResolutionDownScale() {
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::NativeDisplayWidth());
}

float Device::ResolutionDpi() {
  const float dpi = engine::Screen::Dpi();
  return (dpi > 0.0f ? dpi : fallbackDpi) * ResolutionDownScale();
}

float Device::PxPerCm() { return ResolutionDpi() / inchToCm; }

float Device::FixedTargetDpi() { return ResolutionDpi() / engine::QualitySettings::ResolutionScalingFixedDpiFactor(); }

float Device::DeviceDiagonal() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  return std::sqrt(width * width + height * height);
}

bool Device::IsPhone() {
  if (!ScreenHasSize()) return true;
  // At 400 effective dpi, 1080 by 1920 pixels give a diagonal of about 2203 pixels or 5.5 inches:
  // a phone.
  return DeviceDiagonal() / ResolutionDpi() < minTabletDiagonal;
}

}  // namespace VelkorTools::Core::Helpers
