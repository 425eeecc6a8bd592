#pragma once
// A managed camera over a plain virtual camera. The engine's virtual-camera library has one kind of virtual camera,
// so the typed reference holds the same camera as the base's.
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"

namespace VelkorTools::CameraManager {

class ManagedVirtualCamera : public ManagedCamera {
 public:
  engine::VirtualCamera* TolvaneVirtualCamera() const { return tolvaneVirtualCamera.Get(); }

  void Reset() override;

  static void Describe(engine::TypeBuilder<ManagedVirtualCamera>& type);

 private:
  engine::Ref<engine::VirtualCamera> tolvaneVirtualCamera;  // the same camera as the base's
};

}  // namespace VelkorTools::CameraManager
