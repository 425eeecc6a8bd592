/*
 * Turns a shake's settings and the game clock into a matrix of offset and rotation. Initialize
 * stamps the start time and draws the seeds, and must run before the timing means anything. From
 * then on nothing is advanced per frame: Progress derives the eased time from the clock,
 * ApplySmooth scales the extents by it, ApplyNoise turns them into signed values and ComputeMatrix
 * combines the two results. Stop reuses the same fields by rewriting the shake into a one-second
 * ease-out.
 */
#include "VelkorTools/CameraManager/Shake.h"

#include <cmath>

#include "VelkorTools/CameraManager/CameraManager.h"
#include "engine/camera/PerlinNoise.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

using engine::Vector3;

Shake* Shake::Create(SmoothTypes _smooth, NoiseTypes _noise, const Vector3& _moveExtent, const Vector3& _rotateExtent,
                     float _speed) {
  return Create(_smooth, _noise, _moveExtent, _rotateExtent, _speed, true, 0.0f);
}

Shake* Shake::Create(SmoothTypes _smooth, NoiseTypes _noise, const Vector3& _moveExtent, const Vector3& _rotateExtent,
                     float _speed, float _duration) {
  return Create(_smooth, _noise, _moveExtent, _rotateExtent, _speed, false, _duration);
}

// The other overloads end here. The start time and seeds keep their defaults until Initialize sets
// them.
Shake* Shake::Create(SmoothTypes _smooth, NoiseTypes _noise, const Vector3& _moveExtent, const Vector3& _rotateExtent,
                     float _speed, bool _loop, float _duration) {
  Shake* shake = engine::DataAsset::Create<Shake>();
  shake->smooth = _smooth;
  shake->noise = _noise;
  shake->moveExtent = _moveExtent;
  shake->rotateExtent = _rotateExtent;
  shake->speed = _speed;
  shake->loop = _loop;
  shake->duration = _duration;
  return shake;
}

// Fields are copied by hand, so a new one must be added here and in Describe. The seed and start
// time come along too, leaving the copy at the same point of the shake until it is initialized.
Shake* Shake::Copy() const {
  Shake* copy = engine::DataAsset::Create<Shake>();
  copy->SetName(Name());
  copy->smooth = smooth;
  copy->noise = noise;
  copy->moveExtent = moveExtent;
  copy->rotateExtent = rotateExtent;
  copy->speed = speed;
  copy->loop = loop;
  copy->duration = duration;
  copy->seed = seed;
  copy->startTime = startTime;
  return copy;
}

// Stop belongs on the returned shake: called on the asset, it would rewrite the asset's own
// smooth, loop and duration.
Shake* Shake::Play() const { return CameraManager::ShakePlay(this); }

void Shake::Stop(bool _immediate) {
  // A non-looping shake of one second or less is left to run out. This also covers a shake already
  // stopped, so a second call doesn't restart its fade.
  if (!loop && !(duration > TRANSITION_DURATION)) return;
  loop = false;
  smooth = SmoothTypes::EaseOut;
  duration = TRANSITION_DURATION;
  // Immediate backdates the start by the whole fade: stopped at game time 10, the shake starts at
  // 9, so progress is already 1, the extents scale to 0 and IsDone holds.
  startTime = engine::Time::GameTime() - (_immediate ? duration : 0.0f);
}

void Shake::Initialize() {
  startTime = engine::Time::GameTime();
  seed = Vector3(engine::Random::Range(0.0f, SEED_RANGE), engine::Random::Range(0.0f, SEED_RANGE),
                 engine::Random::Range(0.0f, SEED_RANGE));
  // A negative (or NaN) length would make the progress meaningless: such a shake has no time at all.
  if (!(duration > 0.0f)) duration = 0.0f;
  if (!loop) return;
  // A looping shake either eases in over the fade and then holds, or shakes at full extents from the start.
  duration = TRANSITION_DURATION;
  // A loop's progress stays at 1 after the first second, where easing out scales by 1 - 1 = 0.
  // Either ease-out kind would therefore leave the loop motionless.
  if (smooth == SmoothTypes::EaseInOut) {
    smooth = SmoothTypes::EaseIn;
  } else if (smooth == SmoothTypes::EaseOut) {
    smooth = SmoothTypes::Constant;
  }
}

// The sine makes progress fast at first and slow at the end: 1 s into a 2 s shake the elapsed
// fraction is 0.5 and the result about 0.71. No duration counts as finished, which also avoids
// dividing by zero.
float Shake::Progress() const {
  if (!(duration > 0.0f)) return 1.0f;
  // Without the clamp the sine would fall again once the duration has passed, and a finished shake
  // would seem unfinished.
  const float elapsed = engine::Mathf::Clamp((engine::Time::GameTime() - startTime) / duration, 0.0f, 1.0f);
  return std::sin(elapsed * engine::Mathf::PI * 0.5f);
}

bool Shake::IsDone() const { return !loop && Progress() >= 1.0f; }

// Interpolating toward or from a zero vector only scales the extents, so that is what is done here.
Vector3 Shake::ApplySmooth(const Vector3& _extents, SmoothTypes _smooth) const {
  const float progress = Progress();
  switch (_smooth) {
    case SmoothTypes::Constant:
      return _extents;
    case SmoothTypes::EaseIn:
      return _extents * progress;
    case SmoothTypes::EaseOut:
      return _extents * (1.0f - progress);
    case SmoothTypes::EaseInOut:
      // Both branches give half the extents at progress 0.5, so the switch has no jump, and half
      // is also the peak. Since sin(30°) = 0.5, it comes a third of the way through: at 1 s of a 3
      // s shake.
      return progress < 0.5f ? ApplySmooth(_extents, SmoothTypes::EaseIn) : ApplySmooth(_extents, SmoothTypes::EaseOut);
  }
  // Reached only by a value outside the enum, which leaves the extents unscaled.
  return _extents;
}

Vector3 Shake::ApplyNoise(const Vector3& _target, const Vector3& _amplitude) const {
  Vector3 result;
  for (int axis = 0; axis < 3; ++axis) {
    const float t = _target[axis];
    const float a = _amplitude[axis];
    // Perlin samples are recentred around zero: 0, 0.5 and 1 become -a, 0 and a, matching the
    // sine's range. Both coordinates are t, so the sampling walks along the noise field's
    // diagonal.
    result[axis] = noise == NoiseTypes::Perlin ? 2.0f * a * (engine::PerlinNoise::Sample(t, t) - 0.5f) : a * std::sin(t);
  }
  return result;
}

// The same sine curve as Progress, between two arbitrary ends: from 2 to 6 at 0.5 gives about
// 4.83. The value isn't clamped.
float Shake::ApplyEaseOutSin(float _start, float _end, float _value) {
  return (_end - _start) * std::sin(_value * engine::Mathf::PI * 0.5f) + _start;
}

engine::Matrix4x4 Shake::ComputeMatrix() const {
  // Progress reports 1 for such a shake, so Constant and EaseIn would otherwise apply their full
  // extents.
  if (HasNoTime()) return engine::Matrix4x4::Identity();
  const float now = engine::Time::GameTime();
  // The seed is scaled by the speed along with the time: seed 100 at time 5 and speed 2 samples at
  // 210. Offset and rotation share this point, so the same axis of both moves in step.
  const Vector3 t = (seed + Vector3(now, now, now)) * speed;
  const Vector3 offset = moveExtent == Vector3::Zero() ? Vector3::Zero() : ApplyNoise(t, ApplySmooth(moveExtent, smooth));
  const engine::Quaternion rotation = rotateExtent == Vector3::Zero()
                                          ? engine::Quaternion::Identity()
                                          : engine::Quaternion::Euler(ApplyNoise(t, ApplySmooth(rotateExtent, smooth)));
  return engine::Matrix4x4::TRS(offset, rotation, Vector3::One());
}

void Shake::Describe(engine::TypeBuilder<Shake>& type) {
  type.Name("VelkorTools.CameraManager.Shake");
  // Names and numbers repeat the header's enums by hand and must change with them.
  type.Enum<SmoothTypes>("SmoothTypes", {{"Constant", 0}, {"EaseIn", 1}, {"EaseOut", 2}, {"EaseInOut", 3}});
  type.Enum<NoiseTypes>("NoiseTypes", {{"Perlin", 0}, {"Sin", 1}});
  type.Field("smooth", &Shake::smooth).Private().Serialized();
  type.Field("noise", &Shake::noise).Private().Serialized();
  type.Field("moveExtent", &Shake::moveExtent).Private().Serialized();
  type.Field("rotateExtent", &Shake::rotateExtent).Private().Serialized();
  type.Field("speed", &Shake::speed).Private().Serialized();
  type.Field("loop", &Shake::loop).Private().Serialized();
  type.Field("duration", &Shake::duration).Private().Serialized();
  type.Field("seed", &Shake::seed).Private().Serialized();
  type.Field("startTime", &Shake::startTime).Private().Serialized();
}

}  // namespace VelkorTools::CameraManager
