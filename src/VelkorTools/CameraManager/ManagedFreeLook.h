#pragma once
// A managed camera over a free-look rig. The engine's virtual-camera library has one kind of virtual camera,
// so the typed reference holds the same camera as the base's.
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"

namespace VelkorTools::CameraManager {

class ManagedFreeLook : public ManagedCamera {
 public:
  engine::VirtualCamera* TolvaneFreeLook() const { return tolvaneFreeLook.Get(); }

  void Reset() override;

  static void Describe(engine::TypeBuilder<ManagedFreeLook>& type);

 private:
  engine::Ref<engine::VirtualCamera> tolvaneFreeLook;  // the same camera as the base's
};

}  // namespace VelkorTools::CameraManager
