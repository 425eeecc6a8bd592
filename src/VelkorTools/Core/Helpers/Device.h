#pragma once
// The device's screen: its width-to-height ratio with an event raised on the frame it changes (a
// rotation, a resized window), and size helpers built on the screen's dpi (160 when it reports none).
//
// Phone or tablet: the screen's diagonal in inches is its pixel diagonal over the effective dpi
// (ResolutionDpi, both in rendered pixels); below minTabletDiagonal it is a phone. A screen with no size
// yet counts as a phone. Nothing in the game reads the classification.
#include "VelkorTools/Core/DesignPatterns/SingletonAutoInitialize.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::Helpers {

class Device : public DesignPatterns::SingletonAutoInitialize<Device> {
 public:
  static constexpr int c_executionOrder = -1100;
  static constexpr float minTabletDiagonal = 6.5f;  // inches
  static constexpr float inchToCm = 2.54f;
  static constexpr float fallbackDpi = 160.0f;

  Device();
  static void Describe(engine::TypeBuilder<Device>& type);

  // The last announced width-to-height ratio; 0 until the screen first had a size.
  static float Ratio() { return ratio; }
  static engine::Event<>& OnRatioChanged() { return s_onRatioChanged; }

  // Screen width over the main display's native width.
  static float ResolutionDownScale();
  // The screen's dpi (160 when unknown) times the down-scale: rendered pixels per inch.
  static float ResolutionDpi();
  static float PxPerCm();
  // ResolutionDpi over the quality settings' fixed-dpi factor.
  static float FixedTargetDpi();
  // In pixels.
  static float DeviceDiagonal();
  static bool IsPhone();
  static bool IsTablet() { return !IsPhone(); }

  static void ResetStaticStateForTests();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // False while the screen has no size (a minimised window): there is no ratio to take then.
  static bool ScreenHasSize();
  static float ScreenRatio();

  static inline float ratio = 0.0f;    // last announced
  static inline float b_ratio = 0.0f;  // measured this frame
  static inline engine::Event<> s_onRatioChanged;
};

}  // namespace VelkorTools::Core::Helpers
