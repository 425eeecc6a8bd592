#pragma once
// One blend between managed cameras: its time, style and curve as authored. The camera manager plays a
// fresh copy of the asset for each switch; the copy configures the brain's default blend, swaps the two
// cameras' priorities and calls back once the blend time has passed on the unscaled clock.
#include <cstdint>
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/camera/CameraBlend.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::CameraManager {

class ManagedCamera;

// A parameterless callback; it may be empty.
using Action = std::function<void()>;

class Transition : public engine::DataAsset {
 public:
  // Which retimings of the blend in progress apply.
  enum class UpdateDurationTypes : int32_t { Both = 0, Shorter = 1, Longer = 2 };

  static constexpr float c_defaultDuration = 0.5f;

  static Transition* Create(float _duration, engine::CameraBlendStyle _style);
  // Style Custom, following the curve.
  static Transition* Create(float _duration, const engine::AnimationCurve& _curve);
  // A new asset with this one's authored settings (duration, style, curve) and nothing of a play.
  Transition* Copy() const;

  // Authored settings.
  float Duration() const { return duration; }
  void SetDuration(float _duration) { duration = _duration; }
  engine::CameraBlendStyle Style() const { return style; }
  void SetStyle(engine::CameraBlendStyle _style) { style = _style; }
  const engine::AnimationCurve& Curve() const { return curve; }
  void SetCurve(const engine::AnimationCurve& _curve) { curve = _curve; }

  // State of a played copy.
  ManagedCamera* ManagedCameraOut() const { return managedCameraOut.Get(); }
  ManagedCamera* ManagedCameraIn() const { return managedCameraIn.Get(); }
  // Elapsed fraction of the blend time, 1 once it has passed.
  float Progression() const { return progression; }

  // Starts the blend from one camera to the other; the callback runs when the blend time has passed, or at
  // once when either camera is missing (or the blend is a cut).
  void Play(ManagedCamera* _managedCameraOut, ManagedCamera* _managedCameraIn, Action _callback);
  // Stops an unfinished blend's end routine; with `_callback` the callback runs now.
  void Kill(bool _callback);
  // Retimes the brain's blend in progress, keeping the fraction already done. The end routine keeps its time.
  void UpdateDuration(float _duration, UpdateDurationTypes _updateDurationType);
  // The end-of-blend routine, on the unscaled clock.
  engine::Routine CallbackEndTolvaneBlend(float _duration, Action _callback);

  // The duration a blend may use: one that is infinite, NaN or negative makes the blend a cut.
  static float PlayableDuration(float _duration);

  static void Describe(engine::TypeBuilder<Transition>& type);

 private:
  static engine::Routine WaitForBlendEnd(engine::Ref<Transition> self, float _duration, Action _callback);

  float duration = c_defaultDuration;                              // blend time, seconds
  engine::CameraBlendStyle style = engine::CameraBlendStyle::EaseInOut;
  engine::AnimationCurve curve;                                    // shape for Custom
  engine::Ref<ManagedCamera> managedCameraOut;                     // set by Play
  engine::Ref<ManagedCamera> managedCameraIn;                      // set by Play
  Action callback;                                                 // runs at the end of the blend
  engine::RoutineHandle callbackEndTolvaneBlend;                   // the end-of-blend routine
  float progression = 0.0f;                                        // 0 to 1
};

}  // namespace VelkorTools::CameraManager
