#pragma once
// A managed camera over an animation-state driven camera. The engine's virtual-camera library has one kind of virtual camera,
// so the typed reference holds the same camera as the base's.
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"

namespace VelkorTools::CameraManager {

class ManagedStateDrivenCamera : public ManagedCamera {
 public:
  engine::VirtualCamera* TolvaneStateDrivenCamera() const { return tolvaneStateDrivenCamera.Get(); }

  void Reset() override;

  static void Describe(engine::TypeBuilder<ManagedStateDrivenCamera>& type);

 private:
  engine::Ref<engine::VirtualCamera> tolvaneStateDrivenCamera;  // the same camera as the base's
};

}  // namespace VelkorTools::CameraManager
