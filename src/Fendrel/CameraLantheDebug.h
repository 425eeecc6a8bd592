#pragma once
// Exposes one virtual camera to the tuning inspector: its field of view, position and rotation become
// tagged fields, captured when the hook wakes and imposed on the camera every frame from then on, so what
// a developer sets is what the camera shows. Reset puts the captured values back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class VirtualCamera;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Fendrel {

class CameraLantheDebug : public engine::Component {
 public:
  // After ordinary updates, so another component moving the camera is overridden in the same frame.
  static constexpr int c_executionOrder = 1000;
  // The widest field of view the lens takes; the tag's range reaches further.
  static constexpr int c_maxAppliedFov = 179;

  CameraLantheDebug();
  static void Describe(engine::TypeBuilder<CameraLantheDebug>& type);

  // The driven camera, fetched from the same object while unset.
  engine::VirtualCamera* Camera();
  // The working values take the captured ones again; the next frame applies them.
  void Reset();

  int m_fov = 0;
  float m_posX = 0, m_posY = 0, m_posZ = 0;
  float m_rotX = 0, m_rotY = 0, m_rotZ = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Capture(const engine::VirtualCamera& camera);
  void Apply(engine::VirtualCamera& camera);

  engine::Ref<engine::VirtualCamera> m_camera;
  int m_initFov = 0;
  float m_initPosX = 0, m_initPosY = 0, m_initPosZ = 0;
  float m_initRotX = 0, m_initRotY = 0, m_initRotZ = 0;
  bool m_inert = false;           // no camera on its object: nothing to drive
  bool m_warnedWideFov = false;   // the clamp to the lens's widest view is reported once
};

}  // namespace Fendrel
