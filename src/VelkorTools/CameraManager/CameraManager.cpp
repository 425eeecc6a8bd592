/*
 * Keeps the list of managed cameras, switches between them with transitions, and adds shakes to
 * the rendering camera. The switching shorthands end in the Transition overload that takes an
 * asset: a speed is first turned into a duration, and a duration into a temporary asset. That
 * overload plays its own copy and records the new camera only if no later switch began meanwhile.
 * Separately, started shakes wait in a list until LateUpdate combines them into the camera's view
 * matrix and destroys those that are done.
 */
#include "VelkorTools/CameraManager/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

namespace {

// As a maximum duration, infinity lets any finite time through, so the speed alone decides.
constexpr float c_noMaximum = std::numeric_limits<float>::infinity();

}  // namespace

CameraManager::CameraManager() { SetFrameCallbacks(engine::c_callbackAfterUpdate); }

// Overwrites both references with what sits on this object, whereas Awake fills only empty ones
// and so keeps an assigned camera.
void CameraManager::Reset() {
  camera = GetComponent<engine::Camera>();
  tolvaneBrain = GetComponent<engine::CameraBrain>();
}

void CameraManager::Awake() {
  Singleton<CameraManager>::Awake();
  // A manager assembled in code has not been through the editor's reset.
  if (!camera) camera = GetComponent<engine::Camera>();
  if (!tolvaneBrain) tolvaneBrain = GetComponent<engine::CameraBrain>();
}

// --- Registry

ManagedCamera* CameraManager::GetManagedCamera(const std::string& _name) const {
  // Searched from the end, so of two cameras with the same name the one added later is returned.
  // Entries whose camera no longer exists are skipped.
  for (auto it = managedCameras.rbegin(); it != managedCameras.rend(); ++it) {
    if (ManagedCamera* managed = it->Get(); managed && managed->GetSceneObject().Name() == _name) return managed;
  }
  engine::Log::Error("Unable to find camera " + _name + "!", this);
  return nullptr;
}

// An index in range can still give null, when the camera in that slot no longer exists; only an
// index out of range is logged.
ManagedCamera* CameraManager::GetManagedCamera(int _index) const {
  if (_index >= 0 && _index < static_cast<int>(managedCameras.size())) {
    return managedCameras[static_cast<size_t>(_index)].Get();
  }
  engine::Log::Error("Unable to find camera at index " + std::to_string(_index) + "!", this);
  return nullptr;
}

// Duplicates are not checked: a camera added twice needs two removals.
void CameraManager::AddManagedCamera(ManagedCamera* _managedCamera) { managedCameras.emplace_back(_managedCamera); }

void CameraManager::RemoveManagedCamera(ManagedCamera* _managedCamera) {
  const auto it = std::find_if(managedCameras.begin(), managedCameras.end(),
                               [_managedCamera](const engine::Ref<ManagedCamera>& c) { return c.Get() == _managedCamera; });
  if (it != managedCameras.end()) managedCameras.erase(it);
}

// --- Switching

ManagedCamera* CameraManager::SwitchOrigin() const {
  // While Play is running, the camera being switched to already counts as the origin, so a
  // callback that switches again starts from there and not from the camera being left.
  return m_switchingTo ? m_switchingTo.Get() : currentManagedCamera.Get();
}

void CameraManager::Transition(ManagedCamera* _managedCamera, TransitionAsset* _transition, Action _callback) {
  ManagedCamera* const origin = SwitchOrigin();
  // Asking for the camera already in use, or already being switched to, leaves the running
  // transition alone and does not call the callback.
  if (_managedCamera == origin) return;
  // The manager owns its copy of the last transition, so it ends and destroys it before making the
  // next.
  if (TransitionAsset* previous = currentTransition.Get()) {
    previous->Kill(false);
    engine::Object::Destroy(previous);
  }
  if (_transition) {
    // Playing a copy leaves the caller's asset untouched and free to be destroyed once this
    // returns.
    currentTransition = _transition->Copy();
  } else {
    engine::Log::Error("No transition to switch to the camera " +
                           (_managedCamera ? _managedCamera->Name() : std::string("none")) + ": cutting",
                       this);
    currentTransition = TransitionAsset::Create(0.0f, engine::CameraBlendStyle::Cut);
  }

  // The callback may run inside Play and switch again; only the latest switch records its camera.
  const uint64_t switchNumber = ++m_switchCount;
  m_switchingTo = _managedCamera;
  currentTransition->Play(origin, _managedCamera, std::move(_callback));
  // Say switch 1 goes to A and its callback switches to B. The inner call raises the count to 2
  // and records B; back in switch 1, 1 differs from 2, so it returns without putting A in B's
  // place.
  if (switchNumber != m_switchCount) return;
  currentManagedCamera = _managedCamera;
  m_switchingTo.Reset();
}

// The shorthands build an asset only to have it copied: it is discarded once played.
void CameraManager::PlayAndDiscard(ManagedCamera* _managedCamera, TransitionAsset* _transition, Action _callback) {
  Transition(_managedCamera, _transition, std::move(_callback));
  // Reached even when Transition returned early, so the temporary asset is not left behind.
  engine::Object::Destroy(_transition);
}

void CameraManager::Transition(ManagedCamera* _managedCamera, float _duration, Action _callback) {
  Transition(_managedCamera, _duration, engine::CameraBlendStyle::EaseInOut, std::move(_callback));
}

void CameraManager::Transition(ManagedCamera* _managedCamera, float _duration, engine::CameraBlendStyle _style,
                               Action _callback) {
  PlayAndDiscard(_managedCamera, TransitionAsset::Create(_duration, _style), std::move(_callback));
}

void CameraManager::Transition(ManagedCamera* _managedCamera, float _duration, const engine::AnimationCurve& _curve,
                               Action _callback) {
  PlayAndDiscard(_managedCamera, TransitionAsset::Create(_duration, _curve), std::move(_callback));
}

void CameraManager::TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, Action _callback) {
  TransitionBySpeed(_managedCamera, _speed, c_noMaximum, engine::CameraBlendStyle::EaseInOut, std::move(_callback));
}

void CameraManager::TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, float _maxDuration,
                                      Action _callback) {
  TransitionBySpeed(_managedCamera, _speed, _maxDuration, engine::CameraBlendStyle::EaseInOut, std::move(_callback));
}

void CameraManager::TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, engine::CameraBlendStyle _style,
                                      Action _callback) {
  TransitionBySpeed(_managedCamera, _speed, c_noMaximum, _style, std::move(_callback));
}

void CameraManager::TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, float _maxDuration,
                                      engine::CameraBlendStyle _style, Action _callback) {
  Transition(_managedCamera, DurationFromSpeed(_managedCamera, _speed, _maxDuration), _style, std::move(_callback));
}

void CameraManager::TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, const engine::AnimationCurve& _curve,
                                      Action _callback) {
  TransitionBySpeed(_managedCamera, _speed, c_noMaximum, _curve, std::move(_callback));
}

void CameraManager::TransitionBySpeed(ManagedCamera* _managedCamera, float _speed, float _maxDuration,
                                      const engine::AnimationCurve& _curve, Action _callback) {
  Transition(_managedCamera, DurationFromSpeed(_managedCamera, _speed, _maxDuration), _curve, std::move(_callback));
}

// Divides the distance from this manager's own position to the target camera by the speed, then
// holds it to the maximum. A distance of 10 at speed 4 gives 2.5, or 2 with a maximum of 2.
// Without a target the distance is 0, and so is the duration.
float CameraManager::DurationFromSpeed(ManagedCamera* _managedCamera, float _speed, float _maxDuration) const {
  float duration = _maxDuration;
  if (_speed > 0.0f) {
    const engine::VirtualCamera* target = _managedCamera ? _managedCamera->TolvaneVirtualCameraBase() : nullptr;
    const engine::Vector3 from = GetTransform().Position();
    const float distance = target ? engine::Vector3::Distance(target->GetTransform().Position(), from) : 0.0f;
    const float bySpeed = distance / _speed;
    duration = bySpeed < _maxDuration ? bySpeed : _maxDuration;
  } else {
    // The maximum then stands as the duration: 3 stays 3, while an infinite one becomes 0 at the
    // return below.
    engine::Log::Warning("Camera transition speed " + std::to_string(_speed) + " is not positive", this);
  }
  // No finite time to blend in (no speed and no maximum): a cut rather than a blend that never ends.
  return std::isfinite(duration) && duration >= 0.0f ? duration : 0.0f;
}

void CameraManager::UpdateCurrentTransitionDuration(float _duration,
                                                    TransitionAsset::UpdateDurationTypes _updateDurationType) {
  if (TransitionAsset* transition = currentTransition.Get()) transition->UpdateDuration(_duration, _updateDurationType);
}

// --- Shakes

Shake* CameraManager::ShakePlay(const Shake* _shake) {
  if (!_shake) return nullptr;
  // Each call shakes with its own copy, so one asset can be played several times at once. The
  // returned pointer is good only until the shake is done, as ComposeShakes then destroys it.
  Shake* live = _shake->Copy();
  live->Initialize();
  shakes.emplace_back(live);
  return live;
}

Shake* CameraManager::ShakePlay(Shake::SmoothTypes _smooth, Shake::NoiseTypes _noise, const engine::Vector3& _moveExtent,
                                const engine::Vector3& _rotateExtent, float _speed) {
  Shake* asset = Shake::Create(_smooth, _noise, _moveExtent, _rotateExtent, _speed);
  Shake* live = ShakePlay(asset);
  // ShakePlay has made its own copy, so the template can go at once.
  engine::Object::Destroy(asset);
  return live;
}

Shake* CameraManager::ShakePlay(Shake::SmoothTypes _smooth, Shake::NoiseTypes _noise, const engine::Vector3& _moveExtent,
                                const engine::Vector3& _rotateExtent, float _speed, float _duration) {
  Shake* asset = Shake::Create(_smooth, _noise, _moveExtent, _rotateExtent, _speed, _duration);
  Shake* live = ShakePlay(asset);
  engine::Object::Destroy(asset);
  return live;
}

// Only asks each shake to stop; ComposeShakes takes it off the list once it reports being done.
void CameraManager::ShakeStopAll(bool _immediate) {
  for (const engine::Ref<Shake>& shake : shakes) {
    if (Shake* live = shake.Get()) live->Stop(_immediate);
  }
}

void CameraManager::ResetStaticStateForTests() {
  Singleton<CameraManager>::ResetStaticStateForTests();
  shakes.clear();
}

void CameraManager::LateUpdate() { ComposeShakes(); }

// The shakes act in view space, the newest outermost.
void CameraManager::ComposeShakes() {
  // Shakes whose engine ended (or that were destroyed elsewhere) are gone from the list first.
  std::erase_if(shakes, [](const engine::Ref<Shake>& shake) { return !shake; });
  if (shakes.empty()) return;
  engine::Camera* const renderingCamera = camera.Get();
  engine::Matrix4x4 view = engine::Matrix4x4::Identity();
  // Going from newest to oldest means that erasing an entry does not shift those still to visit.
  // With shakes S0 and S1, the product is S1 × S0.
  for (size_t i = shakes.size(); i-- > 0;) {
    Shake* const shake = shakes[i].Get();
    view = view * shake->ComputeMatrix();
    if (!shake->IsDone()) continue;
    shakes.erase(shakes.begin() + static_cast<std::ptrdiff_t>(i));
    engine::Object::Destroy(shake);
    // Drops the matrix set in earlier frames. After the last shake no new one is set below, so the
    // camera follows its own transform again.
    if (renderingCamera) renderingCamera->ResetWorldToCameraMatrix();
  }
  view = view * engine::Matrix4x4::Scale(engine::Vector3(1.0f, 1.0f, -1.0f));
  if (shakes.empty() || !renderingCamera) return;
  // Read from the right: a world point goes into this object's local space, its Z is negated, then
  // the shakes apply, oldest first.
  renderingCamera->SetWorldToCameraMatrix(view * GetTransform().WorldToLocalMatrix());
}

// Only the set-up fields are marked Serialized; the current transition, current camera and camera
// list change at run time.
void CameraManager::Describe(engine::TypeBuilder<CameraManager>& type) {
  type.Name("VelkorTools.CameraManager.CameraManager");
  type.Field("camera", &CameraManager::camera).Private().Serialized();
  type.Field("tolvaneBrain", &CameraManager::tolvaneBrain).Private().Serialized();
  type.Field("defaultTransition", &CameraManager::defaultTransition).Private().Serialized();
  type.Field("currentTransition", &CameraManager::currentTransition).Private();
  type.Field("currentManagedCamera", &CameraManager::currentManagedCamera).Private();
  type.Field("managedCameras", &CameraManager::managedCameras).Private();
  type.Method("Reset", &CameraManager::Reset);
}

}  // namespace VelkorTools::CameraManager
