#pragma once
// Time checks against the engine's game clock (scaled, seconds since start).
namespace VelkorTools::Core::Extensions {

class TimeX {
 public:
  // duration <= now - startTime.
  static bool IsTimeUp(float startTime, float duration);
  // (now - startTime) / duration clamped to [0, 1]; a duration of 0 is 0 before the start and 1 from it.
  static float TimeProgression(float startTime, float duration);
};

}  // namespace VelkorTools::Core::Extensions
