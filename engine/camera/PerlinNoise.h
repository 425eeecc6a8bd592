#pragma once
// Smooth two-dimensional gradient noise with values in [0, 1], for procedural motion such as camera shakes.
// Neighbouring points give neighbouring values; the same point always gives the same value.
namespace engine {

class PerlinNoise {
 public:
  // The noise at (x, y); 0.5 at whole-number points, where the gradients cancel.
  static float Sample(float x, float y);
};

}  // namespace engine
