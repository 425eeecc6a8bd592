#pragma once
// A billboard: after every frame it lies parallel to the screen, facing the camera (the main camera,
// taken when it wakes, or the one set).
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Jix {

class LookAtCamera : public engine::Component {
 public:
  LookAtCamera();

  static void Describe(engine::TypeBuilder<LookAtCamera>& type);

  void SetCamera(engine::Camera* camera) { m_camera = camera; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool m_lookAtMainCamera = true;
  engine::Ref<engine::Camera> m_camera;
};

}  // namespace Jix
