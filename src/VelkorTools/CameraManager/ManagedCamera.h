#pragma once
// A virtual camera that the camera manager can switch to. It registers with the manager when it wakes and
// leaves the registry when destroyed; a camera that is left goes inactive (unless told to stay active) and
// drops to priority -1, the one switched to is activated at priority 1.
#include "VelkorTools/CameraManager/Transition.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/camera/CameraBlend.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::CameraManager {

class ManagedCamera : public engine::Component {
 public:
  // After the manager and ordinary components of the same scene have woken.
  static constexpr int c_executionOrder = 90;

  // The asset type: the name Transition is taken by the switch operations inside this class.
  using TransitionAsset = ::VelkorTools::CameraManager::Transition;

  ManagedCamera();

  TransitionAsset* DefaultTransition() const { return defaultTransition.Get(); }
  void SetDefaultTransition(TransitionAsset* transition) { defaultTransition = transition; }
  engine::VirtualCamera* TolvaneVirtualCameraBase() const { return tolvaneVirtualCameraBase.Get(); }
  void SetTolvaneVirtualCameraBase(engine::VirtualCamera* camera) { tolvaneVirtualCameraBase = camera; }
  bool IsActivated() const { return activate; }
  bool StayActivate() const { return stayActivate; }
  void SetStayActivate(bool stay) { stayActivate = stay; }
  bool SetCurrentAtAwake() const { return setCurrentAtAwake; }
  void SetSetCurrentAtAwake(bool setCurrent) { setCurrentAtAwake = setCurrent; }

  // Activation. With `_awake` the hook runs and the object is activated even when already activated.
  void Activate(bool _awake);
  void Deactivate();

  // Switches to this camera through the manager: with its own default transition, else the manager's.
  void Transition(Action _callback = nullptr);
  void Transition(TransitionAsset* _transition, Action _callback = nullptr);
  void Transition(float _duration, Action _callback = nullptr);
  void Transition(float _duration, engine::CameraBlendStyle _style, Action _callback = nullptr);
  void Transition(float _duration, const engine::AnimationCurve& _curve, Action _callback = nullptr);
  // The duration follows from the distance to the rendering camera at this speed.
  void TransitionBySpeed(float _speed, Action _callback = nullptr);
  void TransitionBySpeed(float _speed, float _maxDuration, Action _callback = nullptr);
  void TransitionBySpeed(float _speed, engine::CameraBlendStyle _style, Action _callback = nullptr);
  void TransitionBySpeed(float _speed, float _maxDuration, engine::CameraBlendStyle _style, Action _callback = nullptr);
  void TransitionBySpeed(float _speed, const engine::AnimationCurve& _curve, Action _callback = nullptr);
  void TransitionBySpeed(float _speed, float _maxDuration, const engine::AnimationCurve& _curve,
                         Action _callback = nullptr);

  // What the editor does when the component is added: take the virtual camera on the same object.
  virtual void Reset();

  static void Describe(engine::TypeBuilder<ManagedCamera>& type);

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}

 private:
  engine::Ref<TransitionAsset> defaultTransition;  // used without an explicit one
  bool activate = true;            // counts as activated
  bool stayActivate = false;       // keep the object active when left
  bool setCurrentAtAwake = false;  // switch to this camera when it wakes
  engine::Ref<engine::VirtualCamera> tolvaneVirtualCameraBase;  // the camera driven
};

}  // namespace VelkorTools::CameraManager
