/*
 * Gives access to the running engine's time state and its clock source, keeping no time of its
 * own. Game time switches to the fixed clock during a physics step, while unscaled time does not.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
Engine::TimeState& T() { return Engine::Current().Times(); }
}  // namespace

float Time::GameTime() { return static_cast<float>(GameTimeAsDouble()); }
double Time::GameTimeAsDouble() { return T().inPhysicsStep ? T().fixedTime : T().gameTime; }
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return T().unscaledTime; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero and negative steps are ignored, leaving the previous step in force.
  if (seconds > 0.0f) T().fixedDeltaTime = seconds;
}
float Time::FixedTime() { return static_cast<float>(T().fixedTime); }
float Time::TimeScale() { return T().timeScale; }

void Time::SetTimeScale(float scale) {
  Engine::TimeState& t = T();
  if (scale < 0.0f) scale = 0.0f;
  // Both clocks are recorded at the moment the scale changes, giving a common starting point for
  // the new scale. A negative scale has already become 0.
  t.scaledBase = t.gameTime;
  t.unscaledBaseForScale = t.unscaledTime;
  t.timeScale = scale;
}

double Time::RealtimeSinceStartup() { return Engine::Current().Clock().RealtimeSinceStartup(); }
double Time::UtcNowSeconds() { return Engine::Current().Clock().UtcSeconds(); }
double Time::LocalNowSeconds() {
  ClockSource& clock = Engine::Current().Clock();
  return clock.UtcSeconds() + clock.LocalOffsetSeconds();
}
bool Time::InPhysicsStep() { return T().inPhysicsStep; }

}  // namespace engine
