#pragma once
// A managed camera over a blend-list sequence. The engine's virtual-camera library has one kind of virtual camera,
// so the typed reference holds the same camera as the base's.
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"

namespace VelkorTools::CameraManager {

class ManagedBlendListCamera : public ManagedCamera {
 public:
  engine::VirtualCamera* TolvaneBlendListCamera() const { return tolvaneBlendListCamera.Get(); }

  void Reset() override;

  static void Describe(engine::TypeBuilder<ManagedBlendListCamera>& type);

 private:
  engine::Ref<engine::VirtualCamera> tolvaneBlendListCamera;  // the same camera as the base's
};

}  // namespace VelkorTools::CameraManager
