#pragma once
// The rendering quality settings that the system's code reads. Settable headless and in tests.
namespace engine {

class QualitySettings {
 public:
  // The factor by which the fixed-dpi resolution scaling divides the screen's dpi (usually 1); never 0.
  static float ResolutionScalingFixedDpiFactor();
  // Ignores a factor that is not a positive finite number, with a warning.
  static void SetResolutionScalingFixedDpiFactor(float factor);
};

}  // namespace engine
