#pragma once
// Decides which virtual camera drives the rendering camera. It sits on the rendering camera's object (with
// the camera and the brain), keeps the registry of managed cameras, switches between them with blend
// transitions (each played from a fresh copy of its asset) and composes the live camera shakes onto the
// camera's view after every frame's updates.
#include <cstdint>
#include <string>
#include <vector>

#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "VelkorTools/CameraManager/Shake.h"
#include "VelkorTools/CameraManager/Transition.h"
#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::CameraManager {

class CameraManager : public Core::DesignPatterns::Singleton<CameraManager> {
 public:
  using SingletonAttribute = Core::DesignPatterns::SingletonAttribute;
  // Lives with its scene, a later instance replaces it, never made on demand, its whole object destroyed.
  static constexpr SingletonAttribute c_singletonAttribute{
      SingletonAttribute::VosselMode::Disable, SingletonAttribute::MultipleInstanceMode::Replace,
      SingletonAttribute::AutoCreateMode::Disable, SingletonAttribute::DestroyMode::Halden};
  // The asset type: the name Transition is taken by the switch operations inside this class.
  using TransitionAsset = ::VelkorTools::CameraManager::Transition;

  CameraManager();

  engine::Camera* Camera() const { return camera.Get(); }
  engine::CameraBrain* TolvaneBrain() const { return tolvaneBrain.Get(); }
  TransitionAsset* DefaultTransition() const { return defaultTransition.Get(); }
  void SetDefaultTransition(TransitionAsset* transition) { defaultTransition = transition; }
  ManagedCamera* CurrentManagedCamera() const { return currentManagedCamera.Get(); }
  // The registry, in wake order.
  const std::vector<engine::Ref<ManagedCamera>>& ManagedCameras() const { return managedCameras; }

  // Registry.
  // The latest registered camera whose object has this name; none (with an error) when there is none.
  ManagedCamera* GetManagedCamera(const std::string& _name) const;
  ManagedCamera* GetManagedCamera(int _index) const;
  void AddManagedCamera(ManagedCamera* _managedCamera);
  void RemoveManagedCamera(ManagedCamera* _managedCamera);

  // Switching. Switching to the current camera does nothing (its callback never runs).
  void Transition(ManagedCamera* _managedCamera, TransitionAsset* _transition, Action _callback = nullptr);
  void Transition(ManagedCamera* _managedCamera, float _duration, Action _callback = nullptr);
  void Transition(ManagedCamera* _managedCamera, float _duration, engine::CameraBlendStyle _style,
                  Action _callback = nullptr);
  void Transition(ManagedCamera* _managedCamera, float _duration, const engine::AnimationCurve& _curve,
                  Action _callback = nullptr);
  void TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, Action _callback = nullptr);
  void TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, float _maxDuration, Action _callback = nullptr);
  void TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, engine::CameraBlendStyle _style,
                         Action _callback = nullptr);
  void TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, float _maxDuration,
                         engine::CameraBlendStyle _style, Action _callback = nullptr);
  void TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, const engine::AnimationCurve& _curve,
                         Action _callback = nullptr);
  void TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, float _maxDuration,
                         const engine::AnimationCurve& _curve, Action _callback = nullptr);
  // Seconds to cover the distance from the rendering camera to the target at `_speed`, at most
  // `_maxDuration`. A speed of 0 or less keeps the maximum; a result that is not a finite time is 0 (a cut).
  float DurationFromSpeed(ManagedCamera* _managedCamera, float _speed, float _maxDuration) const;
  // Retimes the blend in progress (see Transition::UpdateDuration).
  void UpdateCurrentTransitionDuration(float _duration, TransitionAsset::UpdateDurationTypes _updateDurationType);

  // Shakes: copies of the assets, live until done, composed newest outermost.
  static Shake* ShakePlay(const Shake* _shake);
  // A looping shake, until stopped.
  static Shake* ShakePlay(Shake::SmoothTypes _smooth, Shake::NoiseTypes _noise, const engine::Vector3& _moveExtent,
                          const engine::Vector3& _rotateExtent, float _speed);
  static Shake* ShakePlay(Shake::SmoothTypes _smooth, Shake::NoiseTypes _noise, const engine::Vector3& _moveExtent,
                          const engine::Vector3& _rotateExtent, float _speed, float _duration);
  static void ShakeStopAll(bool _immediate);
  // Live shakes, oldest first; shared by every camera manager of the process.
  static const std::vector<engine::Ref<Shake>>& Shakes() { return shakes; }
  static void ResetStaticStateForTests();

  // What the editor does when the component is added: take the camera and the brain of its own object.
  void Reset();

  static void Describe(engine::TypeBuilder<CameraManager>& type);

 protected:
  void Awake() override;
  // Shake composition.
  void LateUpdate() override;

 private:
  // Where a switch starts from: the camera a switch in progress is heading to, else the current one.
  ManagedCamera* SwitchOrigin() const;
  void PlayAndDiscard(ManagedCamera* _managedCamera, TransitionAsset* _transition, Action _callback);
  void ComposeShakes();

  engine::Ref<engine::Camera> camera;                  // the rendering camera
  engine::Ref<engine::CameraBrain> tolvaneBrain;       // blends the virtual cameras
  engine::Ref<TransitionAsset> defaultTransition;      // for cameras without their own
  engine::Ref<TransitionAsset> currentTransition;      // copy of the transition played last
  engine::Ref<ManagedCamera> currentManagedCamera;     // the camera switched to last
  std::vector<engine::Ref<ManagedCamera>> managedCameras;  // the registry, in wake order
  static inline std::vector<engine::Ref<Shake>> shakes;    // live shakes, oldest first

  // A switch whose callback ran at once may switch again from inside it: these let the inner switch start
  // from the outer one's incoming camera and keep the outer one from overwriting the inner one's result.
  engine::Ref<ManagedCamera> m_switchingTo;  // incoming camera of the switch being played
  uint64_t m_switchCount = 0;                // switches begun
};

}  // namespace VelkorTools::CameraManager
