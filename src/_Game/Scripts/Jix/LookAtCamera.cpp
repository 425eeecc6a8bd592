/*
 * Turns its object in the late update, after the frame's Update calls, to match the camera's
 * orientation reversed; without a camera the rotation is left as it is.
 */
#include "_Game/Scripts/Jix/LookAtCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"

namespace Jix {

LookAtCamera::LookAtCamera() { SetFrameCallbacks(engine::c_callbackAfterUpdate); }

void LookAtCamera::Describe(engine::TypeBuilder<LookAtCamera>& type) {
  type.Name("Jix.LookAtCamera");
  type.Field("m_lookAtMainCamera", &LookAtCamera::m_lookAtMainCamera).Private().Serialized();
  type.Field("m_camera", &LookAtCamera::m_camera).Private().Serialized();
}

void LookAtCamera::Awake() {
  if (m_lookAtMainCamera) m_camera = engine::Camera::Main();
}

void LookAtCamera::LateUpdate() {
  const engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  const engine::Transform& view = camera->GetTransform();
  // The camera's negated forward, not the direction to its position, so billboards across the
  // screen share one rotation.
  GetTransform().SetRotation(engine::Quaternion::LookRotation(-view.Forward(), view.Up()));
}

}  // namespace Jix
