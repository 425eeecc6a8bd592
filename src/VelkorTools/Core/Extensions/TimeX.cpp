/*
 * Compares the engine clock with a start time that the caller keeps, so no timer state is held
 * here.
 */
#include "VelkorTools/Core/Extensions/TimeX.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace VelkorTools::Core::Extensions {

bool TimeX::IsTimeUp(float startTime, float duration) { return duration <= engine::Time::GameTime() - startTime; }

float TimeX::TimeProgression(float startTime, float duration) {
  const float elapsed = engine::Time::GameTime() - startTime;
  // 0 / 0 would be NaN at the start itself.
  if (duration == 0.0f) return elapsed < 0.0f ? 0.0f : 1.0f;
  // With a positive duration, a start still ahead gives a negative ratio, held at 0.
  return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

}  // namespace VelkorTools::Core::Extensions
