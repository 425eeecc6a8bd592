/*
 * Reads and writes the fixed-dpi factor in the current engine's quality settings, keeping no copy
 * here.
 */
#include "engine/core/QualitySettings.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

float QualitySettings::ResolutionScalingFixedDpiFactor() {
  return Engine::Current().Quality().resolutionScalingFixedDpiFactor;
}

void QualitySettings::SetResolutionScalingFixedDpiFactor(float factor) {
  // NaN compares false with everything, so the sign test alone would let it through.
  if (!std::isfinite(factor) || factor <= 0.0f) {
    Log::Warning("QualitySettings: the fixed-dpi factor must be a positive number, not " + std::to_string(factor));
    return;
  }
  Engine::Current().Quality().resolutionScalingFixedDpiFactor = factor;
}

}  // namespace engine
