/*
 * Holds a virtual camera to a set of editable numbers. Awake finds the camera and Capture fills
 * both the working values and their starting copies from it; each Update then has Apply write the
 * working values back. Reset touches only the working values, so the camera follows at the next
 * Update.
 */
#include "Fendrel/CameraLantheDebug.h"

#include <cmath>
#include <string>

#include "VelkorTools/Lanthe/Command.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Fendrel {

CameraLantheDebug::CameraLantheDebug() { SetFrameCallbacks(engine::c_callbackUpdate); }

// Only the working values carry ranges. Capture stores what it reads without fitting it to them,
// and Apply limits nothing but the field of view.
void CameraLantheDebug::Describe(engine::TypeBuilder<CameraLantheDebug>& type) {
  using VelkorTools::Lanthe::Command;
  type.Name("Fendrel.CameraLantheDebug");
  type.Field("m_camera", &CameraLantheDebug::m_camera).Private().Serialized();
  type.Field("m_fov", &CameraLantheDebug::m_fov).With(Command::IntRange(10, 200));
  type.Field("m_posX", &CameraLantheDebug::m_posX).With(Command::FloatRange(-10, 10));
  type.Field("m_posY", &CameraLantheDebug::m_posY).With(Command::FloatRange(0, 50));
  type.Field("m_posZ", &CameraLantheDebug::m_posZ).With(Command::FloatRange(-50, 0));
  type.Field("m_rotX", &CameraLantheDebug::m_rotX).With(Command::FloatRange(-90, 90));
  type.Field("m_rotY", &CameraLantheDebug::m_rotY).With(Command::FloatRange(-90, 90));
  type.Field("m_rotZ", &CameraLantheDebug::m_rotZ).With(Command::FloatRange(-90, 90));
  type.Field("m_initFov", &CameraLantheDebug::m_initFov).Private();
  type.Field("m_initPosX", &CameraLantheDebug::m_initPosX).Private();
  type.Field("m_initPosY", &CameraLantheDebug::m_initPosY).Private();
  type.Field("m_initPosZ", &CameraLantheDebug::m_initPosZ).Private();
  type.Field("m_initRotX", &CameraLantheDebug::m_initRotX).Private();
  type.Field("m_initRotY", &CameraLantheDebug::m_initRotY).Private();
  type.Field("m_initRotZ", &CameraLantheDebug::m_initRotZ).Private();
  type.Method("Reset", &CameraLantheDebug::Reset).With(Command::Text(""));
}

// A camera already set in the serialized field wins over the one on this object.
engine::VirtualCamera* CameraLantheDebug::Camera() {
  if (!m_camera) m_camera = GetComponent<engine::VirtualCamera>();
  return m_camera.Get();
}

void CameraLantheDebug::Awake() {
  const engine::VirtualCamera* camera = Camera();
  // The flag is never cleared, so Update stays idle even if a camera is added later, and the error
  // is logged once per wake.
  if (!camera) {
    m_inert = true;
    engine::Log::Error("CameraLantheDebug on " + GetSceneObject().Name() + " needs a virtual camera on its object", this);
    return;
  }
  Capture(*camera);
}

void CameraLantheDebug::Capture(const engine::VirtualCamera& camera) {
  const engine::Transform& transform = camera.GetTransform();
  const engine::Vector3 position = transform.Position();
  const engine::Vector3 euler = transform.EulerAngles();
  // The fraction is dropped: a lens at 59.9 is captured as 59, and the first Apply sets it to 59.
  // The starting copy is taken from this truncated value, so Reset gives 59 as well.
  m_fov = static_cast<int>(std::trunc(camera.Lens().fieldOfView));
  m_posX = position.x;
  m_posY = position.y;
  m_posZ = position.z;
  m_rotX = euler.x;
  m_rotY = euler.y;
  m_rotZ = euler.z;
  m_initFov = m_fov;
  m_initPosX = m_posX;
  m_initPosY = m_posY;
  m_initPosZ = m_posZ;
  m_initRotX = m_rotX;
  m_initRotY = m_rotY;
  m_initRotZ = m_rotZ;
}

void CameraLantheDebug::Apply(engine::VirtualCamera& camera) {
  // The clamp works on a local copy, so m_fov keeps what was entered: 200 is applied as 179, and 0
  // or less as 1. One flag covers both cases, so only the first out-of-range value is reported.
  int fov = m_fov;
  if (fov > c_maxAppliedFov || fov <= 0) {
    if (!m_warnedWideFov) {
      engine::Log::Warning("CameraLantheDebug: a field of view of " + std::to_string(m_fov) + " is shown as " +
                               std::to_string(fov > 0 ? c_maxAppliedFov : 1) + ", what the lens takes",
                           this);
      m_warnedWideFov = true;
    }
    fov = fov > 0 ? c_maxAppliedFov : 1;
  }
  camera.SetFieldOfView(static_cast<float>(fov));
  engine::Transform& transform = camera.GetTransform();
  transform.SetPosition({m_posX, m_posY, m_posZ});
  transform.SetEulerAngles({m_rotX, m_rotY, m_rotZ});
}

void CameraLantheDebug::Update() {
  if (m_inert) return;
  // The lookup is repeated each frame, so a frame without a camera is skipped rather than
  // dereferencing null.
  if (engine::VirtualCamera* camera = Camera()) Apply(*camera);
}

void CameraLantheDebug::Reset() {
  m_fov = m_initFov;
  m_posX = m_initPosX;
  m_posY = m_initPosY;
  m_posZ = m_initPosZ;
  m_rotX = m_initRotX;
  m_rotY = m_initRotY;
  m_rotZ = m_initRotZ;
}

}  // namespace Fendrel
