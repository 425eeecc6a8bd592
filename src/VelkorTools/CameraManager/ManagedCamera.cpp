/*
 * Ties a virtual camera's life to the camera manager: it joins the registry on waking, settles
 * into an active or inactive state, and leaves on destruction. The switch methods hold no blend
 * logic; each finds the manager afresh, passes this camera along with its arguments and moves the
 * callback on. The manager in turn uses the activation methods here, whose flag keeps the hooks
 * from running twice for the same state.
 */
#include "VelkorTools/CameraManager/ManagedCamera.h"

#include "VelkorTools/CameraManager/CameraManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

namespace {

// The manager every switch goes through; its absence is logged once per call.
CameraManager* ManagerFor(const ManagedCamera& camera) {
  CameraManager* manager = CameraManager::Instance();
  if (!manager) engine::Log::Error("No camera manager for the camera " + camera.Name(), &camera);
  return manager;
}

}  // namespace

// Asks for no frame callbacks, as the work here is driven by waking, destruction and direct calls.
ManagedCamera::ManagedCamera() { SetFrameCallbacks(0); }

void ManagedCamera::Reset() { tolvaneVirtualCameraBase = GetComponent<engine::VirtualCamera>(); }

// The order matters: the camera is registered before anything can switch to it, and the optional
// switch comes last. Done earlier, its activation and priority 1 would be undone by the
// deactivation and the priority of -1 set here.
void ManagedCamera::Awake() {
  // A camera assembled in code has not been through the editor's reset.
  if (!tolvaneVirtualCameraBase) Reset();
  if (CameraManager* manager = ManagerFor(*this)) manager->AddManagedCamera(this);
  if (stayActivate) {
    // The flag starts out true, so without the forced call the activation hook would be skipped.
    Activate(true);
  } else {
    Deactivate();
  }
  if (engine::VirtualCamera* virtualCamera = TolvaneVirtualCameraBase()) virtualCamera->SetPriority(-1);
  if (setCurrentAtAwake) Transition(Action());
}

void ManagedCamera::OnDestroy() {
  // Looks the manager up directly, so a manager that has already gone during teardown is not
  // logged as an error.
  if (CameraManager* manager = CameraManager::Instance()) manager->RemoveManagedCamera(this);
}

// The hook runs before the object becomes active and before the flag changes, so an override still
// sees the old state.
void ManagedCamera::Activate(bool _awake) {
  if (!activate || _awake) {
    OnActivate();
    GetSceneObject().SetActive(true);
  }
  activate = true;
}

void ManagedCamera::Deactivate() {
  if (activate) {
    OnDeactivate();
    // A camera told to stay active still gets its hook and loses its flag; only its object is left
    // on. The next switch to it therefore runs the activation hook again.
    if (!stayActivate) GetSceneObject().SetActive(false);
  }
  activate = false;
}

void ManagedCamera::Transition(Action _callback) {
  CameraManager* manager = ManagerFor(*this);
  if (!manager) return;
  // If neither default is set, a null transition is handed to the manager.
  TransitionAsset* transition = defaultTransition ? defaultTransition.Get() : manager->DefaultTransition();
  manager->Transition(this, transition, std::move(_callback));
}

// A null transition is passed on as it is; the camera's own default is not tried here.
void ManagedCamera::Transition(TransitionAsset* _transition, Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) manager->Transition(this, _transition, std::move(_callback));
}

void ManagedCamera::Transition(float _duration, Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) manager->Transition(this, _duration, std::move(_callback));
}

void ManagedCamera::Transition(float _duration, engine::CameraBlendStyle _style, Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) manager->Transition(this, _duration, _style, std::move(_callback));
}

void ManagedCamera::Transition(float _duration, const engine::AnimationCurve& _curve, Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) manager->Transition(this, _duration, _curve, std::move(_callback));
}

void ManagedCamera::TransitionBySpeed(float _speed, Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) manager->TransitionBySpeed(this, _speed, std::move(_callback));
}

// The second number is a cap in seconds: at speed 5, a distance of 20 would take 4 seconds, but a
// cap of 2 makes it 2.
void ManagedCamera::TransitionBySpeed(float _speed, float _maxDuration, Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) {
    manager->TransitionBySpeed(this, _speed, _maxDuration, std::move(_callback));
  }
}

void ManagedCamera::TransitionBySpeed(float _speed, engine::CameraBlendStyle _style, Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) {
    manager->TransitionBySpeed(this, _speed, _style, std::move(_callback));
  }
}

void ManagedCamera::TransitionBySpeed(float _speed, float _maxDuration, engine::CameraBlendStyle _style,
                                      Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) {
    manager->TransitionBySpeed(this, _speed, _maxDuration, _style, std::move(_callback));
  }
}

void ManagedCamera::TransitionBySpeed(float _speed, const engine::AnimationCurve& _curve, Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) {
    manager->TransitionBySpeed(this, _speed, _curve, std::move(_callback));
  }
}

void ManagedCamera::TransitionBySpeed(float _speed, float _maxDuration, const engine::AnimationCurve& _curve,
                                      Action _callback) {
  if (CameraManager* manager = ManagerFor(*this)) {
    manager->TransitionBySpeed(this, _speed, _maxDuration, _curve, std::move(_callback));
  }
}

void ManagedCamera::Describe(engine::TypeBuilder<ManagedCamera>& type) {
  type.Name("VelkorTools.CameraManager.ManagedCamera");
  type.Field("defaultTransition", &ManagedCamera::defaultTransition).Private().Serialized();
  type.Field("activate", &ManagedCamera::activate).Private().Serialized();
  type.Field("stayActivate", &ManagedCamera::stayActivate).Private().Serialized();
  type.Field("setCurrentAtAwake", &ManagedCamera::setCurrentAtAwake).Private().Serialized();
  type.Field("tolvaneVirtualCameraBase", &ManagedCamera::tolvaneVirtualCameraBase).Private().Serialized();
  // Reset is virtual, so a call through this pointer on a derived camera runs the derived version.
  type.Method("Reset", &ManagedCamera::Reset);
}

}  // namespace VelkorTools::CameraManager
