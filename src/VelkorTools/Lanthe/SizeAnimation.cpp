/*
 * Animates an object's scale by sampling one curve per axis. Awake records the rest scale, and
 * starting a run copies the current preset, if there is one, over the component's own settings.
 * While playing, Update advances the timer and sets the scale, and EndRun raises the end event,
 * then starts over or restores the rest scale. Stop, EndRun and two of the three modes use the
 * rest scale, so Awake has to come first.
 */
#include "VelkorTools/Lanthe/SizeAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

void SizeAnimationCurve::Describe(engine::TypeBuilder<SizeAnimationCurve>& type) {
  type.Name("SizeAnimation+Curve");
  type.Field("x", &SizeAnimationCurve::x);
  type.Field("y", &SizeAnimationCurve::y);
  type.Field("z", &SizeAnimationCurve::z);
}

void SizeAnimationPreset::Describe(engine::TypeBuilder<SizeAnimationPreset>& type) {
  type.Name("SizeAnimationPreset");
  type.Enum<Mode>("Mode", {{"ADD", 0}, {"APPLY", 1}, {"MULTIPLY", 2}});
  type.Field("curve", &SizeAnimationPreset::curve);
  type.Field("duration", &SizeAnimationPreset::duration);
  type.Field("loop", &SizeAnimationPreset::loop);
  type.Field("mode", &SizeAnimationPreset::mode);
}

SizeAnimation::SizeAnimation() { SetFrameCallbacks(engine::c_callbackUpdate); }

void SizeAnimation::Describe(engine::TypeBuilder<SizeAnimation>& type) {
  type.Name("SizeAnimation");
  type.Field("current", &SizeAnimation::current);
  type.Field("presets", &SizeAnimation::presets);
  type.Field("curve", &SizeAnimation::curve);
  type.Field("duration", &SizeAnimation::duration);
  type.Field("loop", &SizeAnimation::loop);
  type.Field("mode", &SizeAnimation::mode);
  type.Field("playOnAwake", &SizeAnimation::playOnAwake);
  type.Field("intensity", &SizeAnimation::intensity);
  type.Field("speed", &SizeAnimation::speed);
  type.Field("overrideLoop", &SizeAnimation::overrideLoop);
  type.Field("onAnimationEnd", &SizeAnimation::onAnimationEnd);
  type.Field("playing", &SizeAnimation::playing).NonSerialized();
  type.Field("initialSize", &SizeAnimation::initialSize).NonSerialized();
  type.Field("timer", &SizeAnimation::timer).NonSerialized();
  // The casts pick one overload each; both are registered as Play and differ by their parameter.
  // The overload taking a preset pointer is not registered.
  type.Method("Play", static_cast<void (SizeAnimation::*)(bool)>(&SizeAnimation::Play)).Params({"restart"});
  type.Method("Play", static_cast<void (SizeAnimation::*)(const std::string&)>(&SizeAnimation::Play)).Params({"name"});
  type.Method("Restart", &SizeAnimation::Restart);
  type.Method("Enable", &SizeAnimation::Enable);
  type.Method("Pause", &SizeAnimation::Pause);
  type.Method("Stop", &SizeAnimation::Stop);
  type.Method("Clean", &SizeAnimation::Clean);
}

void SizeAnimation::Awake() {
  initialSize = GetTransform().LocalScale();
  if (!playOnAwake) return;
  if (current) Load(*current);
  Play(true);
}

void SizeAnimation::Play(bool restart) {
  // Reloading overwrites curve, duration, loop and mode set by hand on the component. Intensity,
  // speed and overrideLoop are not part of a preset and keep their values.
  if (current) Load(*current);
  playing = true;
  if (restart) timer = 0.0f;
}

void SizeAnimation::Play(SizeAnimationPreset* preset) {
  if (!preset) return;
  current = preset;
  Play(true);
}

void SizeAnimation::Play(const std::string& name) {
  for (const engine::Ref<SizeAnimationPreset>& preset : presets) {
    if (preset && preset->Name() == name) {
      Play(preset.Get());
      return;
    }
  }
  engine::Log::Info("No SizeAnimationPreset with name " + name + " found in component.");
}

void SizeAnimation::Load(const SizeAnimationPreset& preset) {
  curve = preset.curve;
  duration = preset.duration;
  loop = preset.loop;
  mode = preset.mode;
}

void SizeAnimation::Enable() {
  // Continues from the current timer instead of starting over.
  if (playOnAwake) Play(false);
}

void SizeAnimation::Stop() {
  playing = false;
  timer = 0.0f;
  GetTransform().SetLocalScale(initialSize);
}

engine::Vector3 SizeAnimation::ScaleAt(float t) const {
  const engine::Vector3 s(curve.x.Evaluate(t), curve.y.Evaluate(t), curve.z.Evaluate(t));
  const float i = intensity;
  // With a rest scale of 2, a curve value of 0.5 and intensity 1, APPLY gives 0.5, MULTIPLY gives
  // 1 and ADD gives 2.5. An unknown mode is treated as ADD.
  switch (mode) {
    case SizeAnimationPreset::Mode::APPLY:
      return {s.x * i, s.y * i, s.z * i};
    case SizeAnimationPreset::Mode::MULTIPLY:
      return {s.x * initialSize.x * i, s.y * initialSize.y * i, s.z * initialSize.z * i};
    case SizeAnimationPreset::Mode::ADD:
    default:
      return {initialSize.x + s.x * i, initialSize.y + s.y * i, initialSize.z + s.z * i};
  }
}

void SizeAnimation::EndRun() {
  playing = false;
  onAnimationEnd.Invoke();
  // The flags are read after the event, so a listener can still decide whether the run repeats.
  if (loop || overrideLoop) {
    timer = 0.0f;
    Play(false);
  } else {
    GetTransform().SetLocalScale(initialSize);
  }
}

void SizeAnimation::Update() {
  if (!playing) return;
  // Tested before the timer moves, so the step that passes the end is still drawn: with duration
  // 1, a timer of 0.98 and a step of 0.05, the curves are read at 1.03 and the run ends on the
  // next update.
  if (timer > duration) {
    EndRun();
    return;
  }
  timer += engine::Time::DeltaTime() * speed;
  // A run of no length shows the curves' end; it never divides by its duration.
  const float t = duration > 0.0f ? timer / duration : 1.0f;
  GetTransform().SetLocalScale(ScaleAt(t));
}
