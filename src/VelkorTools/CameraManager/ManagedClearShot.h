#pragma once
// A managed camera over a clear-shot group. The engine's virtual-camera library has one kind of virtual camera,
// so the typed reference holds the same camera as the base's.
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"

namespace VelkorTools::CameraManager {

class ManagedClearShot : public ManagedCamera {
 public:
  engine::VirtualCamera* TolvaneClearShot() const { return tolvaneClearShot.Get(); }

  void Reset() override;

  static void Describe(engine::TypeBuilder<ManagedClearShot>& type);

 private:
  engine::Ref<engine::VirtualCamera> tolvaneClearShot;  // the same camera as the base's
};

}  // namespace VelkorTools::CameraManager
