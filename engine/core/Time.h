#pragma once
// The running engine's clocks. Inside a physics step, DeltaTime is the fixed step and GameTime the fixed time.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Game (scaled) clock, seconds.
  static float GameTime();
  static double GameTimeAsDouble();
  // Inline (below): frames read the frame time and count far more often than anything else here.
  static float DeltaTime();
  // Unscaled clock, seconds.
  static float UnscaledTime();
  static double UnscaledTimeAsDouble();
  static float UnscaledDeltaTime();
  // The physics step, 0.02 s by default.
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float FixedTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Frames begun since start; 0 before the first frame.
  static int64_t FrameCount();
  static double RealtimeSinceStartup();
  // Wall clock (seconds since 1970 UTC) and the local clock (the same, shifted by the local offset).
  static double UtcNowSeconds();
  static double LocalNowSeconds();
  static bool InPhysicsStep();
};

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine {
inline float Time::DeltaTime() {
  const Engine::TimeState& t = Engine::Current().Times();
  return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
inline float Time::UnscaledDeltaTime() { return Engine::Current().Times().unscaledDeltaTime; }
inline int64_t Time::FrameCount() { return Engine::Current().Times().frameCount; }
}  // namespace engine
