#include "engine/camera/PerlinNoise.h"

#include <stb_perlin.h>  // the implementation is compiled into libstb

#include <algorithm>
#include <cmath>

namespace engine {

float PerlinNoise::Sample(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  // The three-dimensional noise on the plane z = 0 lies in about [-1, 1].
  const float noise = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
  return std::clamp((noise + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
