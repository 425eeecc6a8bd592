#include "engine/camera/VirtualCamera.h"

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraService.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

VirtualCamera::VirtualCamera() { SetFrameCallbacks(0); }

void VirtualCamera::SetLens(const CameraLens& lens) {
  const float fieldOfView = m_lens.fieldOfView;
  m_lens = lens;
  m_lens.fieldOfView = fieldOfView;
  SetFieldOfView(lens.fieldOfView);
}

void VirtualCamera::SetFieldOfView(float degrees) {
  if (!(degrees > 0.0f) || !std::isfinite(degrees)) {
    Log::Warning("VirtualCamera '" + Name() + "': field of view " + std::to_string(degrees) +
                     " refused; it must lie in (0, 179].",
                 this);
    return;
  }
  if (degrees > Camera::c_maxFieldOfView) {
    Log::Warning("VirtualCamera '" + Name() + "': field of view " + std::to_string(degrees) + " clamped to 179.",
                 this);
    degrees = Camera::c_maxFieldOfView;
  }
  m_lens.fieldOfView = degrees;
}

CameraPose VirtualCamera::Pose() const {
  CameraPose pose;
  pose.position = GetTransform().Position();
  pose.rotation = GetTransform().Rotation();
  pose.lens = m_lens;
  return pose;
}

void VirtualCamera::UpdatePlacement() {
  Transform& transform = GetTransform();
  const Transform* follow = m_followTarget.Get();
  const Transform* lookAt = m_lookAtTarget.Get();
  if (!follow && !lookAt) return;
  const Vector3 position = follow ? follow->Position() + m_followOffset : transform.Position();
  Quaternion rotation = transform.Rotation();
  if (lookAt) {
    const Vector3 toTarget = lookAt->Position() - position;
    if (toTarget.SqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(toTarget);
  }
  transform.SetPositionAndRotation(position, rotation);
}

void VirtualCamera::Awake() {
  const float loaded = m_lens.fieldOfView;
  if (loaded > 0.0f && loaded <= Camera::c_maxFieldOfView) return;
  m_lens.fieldOfView = CameraLens().fieldOfView;
  SetFieldOfView(loaded);  // clamps a large value, or keeps the default after a warning
}

void VirtualCamera::OnEnable() {
  CameraService& service = CameraService::Current();
  m_activationSequence = service.NextActivationSequence();
  service.AddVirtualCamera(*this);
}

void VirtualCamera::OnDisable() {
  if (CameraService* service = CameraService::Find()) service->RemoveVirtualCamera(*this);
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
  type.Name("engine.VirtualCamera");
  type.Field("m_priority", &VirtualCamera::m_priority).Private().Serialized();
  type.Field("m_followTarget", &VirtualCamera::m_followTarget).Private().Serialized();
  type.Field("m_lookAtTarget", &VirtualCamera::m_lookAtTarget).Private().Serialized();
  type.Field("m_followOffset", &VirtualCamera::m_followOffset).Private().Serialized();
  type.Field("m_lens", &VirtualCamera::m_lens).Private().Serialized();
  type.Method("SetPriority", &VirtualCamera::SetPriority).Params({"priority"});
}

}  // namespace engine
