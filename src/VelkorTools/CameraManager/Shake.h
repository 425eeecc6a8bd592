#pragma once
// A procedural camera shake: noise of a kind sampled at a speed, scaled by extents that ease over the
// shake. The camera manager plays copies of the asset and multiplies their matrices onto the rendering
// camera's view after every frame's updates. A looping shake runs until stopped; stopping fades it out
// over one second.
#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::CameraManager {

class Shake : public engine::DataAsset {
 public:
  enum class SmoothTypes : int32_t { Constant = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
  enum class NoiseTypes : int32_t { Perlin = 0, Sin = 1 };

  // Seconds of the ease when a looping shake starts or any shake is stopped.
  static constexpr float TRANSITION_DURATION = 1.0f;
  // Upper bound of the per-axis noise seeds.
  static constexpr float SEED_RANGE = 1000.0f;

  // A looping shake.
  static Shake* Create(SmoothTypes _smooth, NoiseTypes _noise, const engine::Vector3& _moveExtent,
                       const engine::Vector3& _rotateExtent, float _speed);
  // A shake of that many seconds.
  static Shake* Create(SmoothTypes _smooth, NoiseTypes _noise, const engine::Vector3& _moveExtent,
                       const engine::Vector3& _rotateExtent, float _speed, float _duration);
  static Shake* Create(SmoothTypes _smooth, NoiseTypes _noise, const engine::Vector3& _moveExtent,
                       const engine::Vector3& _rotateExtent, float _speed, bool _loop, float _duration);
  // A new asset with every field of this one.
  Shake* Copy() const;

  // Plays a copy through the camera manager and returns the live copy.
  Shake* Play() const;
  // Fades a looping shake, or one longer than the fade, out over one second (at once with `_immediate`).
  void Stop(bool _immediate);
  // Starts the shake now: seeds drawn, a looping shake's ease adapted.
  void Initialize();

  // The shake's transform now, as a matrix to multiply onto the view.
  engine::Matrix4x4 ComputeMatrix() const;
  bool IsDone() const;
  // Eased elapsed fraction of the duration, 0 to 1.
  float Progress() const;
  // The extents as the smooth type eases them at the current progress.
  engine::Vector3 ApplySmooth(const engine::Vector3& _extents, SmoothTypes _smooth) const;
  // Per axis: the noise at `_target` scaled to `_amplitude`.
  engine::Vector3 ApplyNoise(const engine::Vector3& _target, const engine::Vector3& _amplitude) const;
  static float ApplyEaseOutSin(float _start, float _end, float _value);

  SmoothTypes Smooth() const { return smooth; }
  NoiseTypes Noise() const { return noise; }
  bool Loop() const { return loop; }
  float Duration() const { return duration; }
  const engine::Vector3& Seed() const { return seed; }
  float StartTime() const { return startTime; }
  void SetMoveExtent(const engine::Vector3& extent) { moveExtent = extent; }
  void SetRotateExtent(const engine::Vector3& extent) { rotateExtent = extent; }
  void SetSpeed(float _speed) { speed = _speed; }

  static void Describe(engine::TypeBuilder<Shake>& type);

 private:
  // A shake without time to run: it adds nothing to the view.
  bool HasNoTime() const { return !loop && !(duration > 0.0f); }

  SmoothTypes smooth = SmoothTypes::EaseOut;  // how the extents ease over the shake
  NoiseTypes noise = NoiseTypes::Perlin;      // noise function
  engine::Vector3 moveExtent;                 // largest offset per axis, local units
  engine::Vector3 rotateExtent;               // largest rotation per axis, degrees
  float speed = 0.0f;                         // rate at which the noise is sampled
  bool loop = false;                          // shake until stopped
  float duration = 0.0f;                      // seconds of a non-looping shake
  engine::Vector3 seed;                       // per-axis noise offsets, drawn when played
  float startTime = 0.0f;                     // game time when the shake (or its stop) began
};

}  // namespace VelkorTools::CameraManager
