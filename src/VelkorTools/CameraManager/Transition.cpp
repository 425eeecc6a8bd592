/*
 * Plays a camera switch by handing the blend to the brain and timing its end separately. Play sets
 * the brain's default blend, swaps the cameras' priorities and starts a routine that updates
 * progression each frame and finally runs the callback. The routine and the brain's blend share
 * only the starting duration: Kill stops the routine and leaves the blend alone, while
 * UpdateDuration changes the blend and leaves the routine alone. A progression of 1 marks the end
 * and is what Kill checks.
 */
#include "VelkorTools/CameraManager/Transition.h"

#include <cmath>
#include <string>

#include "VelkorTools/CameraManager/CameraManager.h"
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

namespace {

constexpr int c_priorityIn = 1;
constexpr int c_priorityOut = -1;

// A managed camera without a virtual camera is skipped.
void SetPriority(ManagedCamera& camera, int priority) {
  if (engine::VirtualCamera* virtualCamera = camera.TolvaneVirtualCameraBase()) virtualCamera->SetPriority(priority);
}

}  // namespace

Transition* Transition::Create(float _duration, engine::CameraBlendStyle _style) {
  Transition* transition = engine::DataAsset::Create<Transition>();
  transition->duration = _duration;
  transition->style = _style;
  return transition;
}

Transition* Transition::Create(float _duration, const engine::AnimationCurve& _curve) {
  Transition* transition = Create(_duration, engine::CameraBlendStyle::Custom);
  transition->curve = _curve;
  return transition;
}

Transition* Transition::Copy() const {
  Transition* copy = engine::DataAsset::Create<Transition>();
  copy->SetName(Name());
  copy->duration = duration;
  copy->style = style;
  copy->curve = curve;
  return copy;
}

// Zero passes without a warning, as an intended cut; -0.5, NaN or infinity is logged and becomes
// 0.
float Transition::PlayableDuration(float _duration) {
  if (std::isfinite(_duration) && _duration >= 0.0f) return _duration;
  engine::Log::Warning("Camera transition duration " + std::to_string(_duration) + " can't be played: cutting instead");
  return 0.0f;
}

void Transition::Play(ManagedCamera* _managedCameraOut, ManagedCamera* _managedCameraIn, Action _callback) {
  managedCameraOut = _managedCameraOut;
  managedCameraIn = _managedCameraIn;
  callback = std::move(_callback);
  duration = PlayableDuration(duration);

  CameraManager* manager = CameraManager::Instance();
  // Without a manager or brain only the blend setup is skipped; the cameras still switch below.
  // The blend is set before the priorities change, so the switch finds it in place.
  if (engine::CameraBrain* brain = manager ? manager->TolvaneBrain() : nullptr) {
    engine::CameraBlendDefinition blend;
    blend.time = duration;
    blend.style = style;
    blend.curve = curve;
    brain->SetDefaultBlend(blend);
  }

  if (_managedCameraOut) {
    _managedCameraOut->Deactivate();
    SetPriority(*_managedCameraOut, c_priorityOut);
  }
  if (_managedCameraIn) {
    _managedCameraIn->Activate(false);
    SetPriority(*_managedCameraIn, c_priorityIn);
  }

  if (_managedCameraOut && _managedCameraIn && manager) {
    // The routine gets its own copy of the callback; the member stays for Kill.
    callbackEndTolvaneBlend = manager->StartRoutine(CallbackEndTolvaneBlend(duration, callback));
    return;
  }
  // Nothing is left to wait for, and marking the end first keeps a later Kill from running the
  // callback again.
  progression = 1.0f;
  if (callback) callback();
}

void Transition::Kill(bool _callback) {
  if (progression >= 1.0f) return;
  // Stopped before the callback runs, since the routine's own copy would otherwise call it a
  // second time at the end.
  if (CameraManager* manager = CameraManager::Instance()) manager->StopRoutine(callbackEndTolvaneBlend);
  if (_callback && callback) callback();
}

// Works on whichever blend the brain has active. An unusable duration leaves that blend as it is,
// unlike in Play, where it becomes a cut.
void Transition::UpdateDuration(float _duration, UpdateDurationTypes _updateDurationType) {
  if (!std::isfinite(_duration) || _duration < 0.0f) {
    engine::Log::Warning("Camera transition can't be retimed to " + std::to_string(_duration) + " s");
    return;
  }
  CameraManager* manager = CameraManager::Instance();
  engine::CameraBrain* brain = manager ? manager->TolvaneBrain() : nullptr;
  engine::CameraBlend* blend = brain ? brain->ActiveBlend() : nullptr;
  if (!blend || blend->IsComplete()) return;

  // The filters compare the new total with the time left, not with the old total: 0.5 s into a 2 s
  // blend, 1.5 s are left, so 1.2 passes Shorter and is refused by Longer. An equal value passes
  // both.
  const float remaining = blend->duration - blend->timeInBlend;
  if (_updateDurationType == UpdateDurationTypes::Longer && _duration < remaining) return;
  if (_updateDurationType == UpdateDurationTypes::Shorter && _duration > remaining) return;
  // Needs the old duration, so it comes before the assignment: 0.5 s of 2 s retimed to 1 s becomes
  // 0.25 s of 1 s, still a quarter done.
  blend->timeInBlend = blend->timeInBlend / blend->duration * _duration;
  blend->duration = _duration;
}

// Delegates to a static coroutine because a member one would keep a raw this pointer across its
// waits.
engine::Routine Transition::CallbackEndTolvaneBlend(float _duration, Action _callback) {
  return WaitForBlendEnd(engine::Ref<Transition>(this), _duration, std::move(_callback));
}

// Holds the transition weakly: a copy destroyed meanwhile is not written to.
engine::Routine Transition::WaitForBlendEnd(engine::Ref<Transition> self, float _duration, Action _callback) {
  // Clock readings are products of frame counts, so an end that falls on a frame may read a hair early.
  constexpr double c_clockTolerance = 1e-9;
  const double start = engine::Time::UnscaledTimeAsDouble();
  // With a duration of 0 the loop is never entered, so there is no wait and no division by zero.
  // The tolerance ends a 0.5 s blend on a frame that reads 0.4999999999 instead of one frame
  // later.
  while (engine::Time::UnscaledTimeAsDouble() - start + c_clockTolerance < _duration) {
    if (Transition* transition = self.Get()) {
      transition->progression = static_cast<float>((engine::Time::UnscaledTimeAsDouble() - start) / _duration);
    }
    co_await engine::NextFrame{};
  }
  // Set before the callback, so a Kill from inside it does nothing. The callback runs even if the
  // transition is gone.
  if (Transition* transition = self.Get()) transition->progression = 1.0f;
  if (_callback) _callback();
}

void Transition::Describe(engine::TypeBuilder<Transition>& type) {
  type.Name("VelkorTools.CameraManager.Transition");
  type.Enum<UpdateDurationTypes>("UpdateDurationTypes", {{"Both", 0}, {"Shorter", 1}, {"Longer", 2}});
  type.Field("duration", &Transition::duration).Private().Serialized();
  type.Field("style", &Transition::style).Private().Serialized();
  type.Field("curve", &Transition::curve).Private().Serialized();
  // A play's state is registered without Serialized, unlike the authored settings above.
  type.Field("managedCameraOut", &Transition::managedCameraOut).Private();
  type.Field("managedCameraIn", &Transition::managedCameraIn).Private();
  type.Field("progression", &Transition::progression).Private();
}

}  // namespace VelkorTools::CameraManager
