#pragma once
// The engine's process-wide random ranges (xorshift128). Seed it for reproducible runs.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // An integer in [min, max), the top excluded; min when max <= min.
  static int Range(int min, int max);
  // A float in [0, 1], both ends included.
  static float Value();
  static uint32_t NextUInt();
};

}  // namespace engine
