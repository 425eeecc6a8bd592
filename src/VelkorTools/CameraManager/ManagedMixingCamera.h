#pragma once
// A managed camera over a weighted mix. The engine's virtual-camera library has one kind of virtual camera,
// so the typed reference holds the same camera as the base's.
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"

namespace VelkorTools::CameraManager {

class ManagedMixingCamera : public ManagedCamera {
 public:
  engine::VirtualCamera* TolvaneMixingCamera() const { return tolvaneMixingCamera.Get(); }

  void Reset() override;

  static void Describe(engine::TypeBuilder<ManagedMixingCamera>& type);

 private:
  engine::Ref<engine::VirtualCamera> tolvaneMixingCamera;  // the same camera as the base's
};

}  // namespace VelkorTools::CameraManager
