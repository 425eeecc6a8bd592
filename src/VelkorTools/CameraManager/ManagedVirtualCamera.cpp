/*
 * Describes the typed camera reference for reflection and, on reset, refills it from the camera
 * the base class reports.
 */
#include "VelkorTools/CameraManager/ManagedVirtualCamera.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

void ManagedVirtualCamera::Reset() {
  ManagedCamera::Reset();
  // Follows the base's Reset, so it reads the base's camera as that reset left it.
  tolvaneVirtualCamera = TolvaneVirtualCameraBase();
}

void ManagedVirtualCamera::Describe(engine::TypeBuilder<ManagedVirtualCamera>& type) {
  type.Name("VelkorTools.CameraManager.ManagedVirtualCamera").Base<ManagedCamera>();
  type.Field("tolvaneVirtualCamera", &ManagedVirtualCamera::tolvaneVirtualCamera).Private().Serialized();
}

}  // namespace VelkorTools::CameraManager
