/*
 * Gives a managed camera a free-look reference, filled on reset from the one the base holds.
 */
#include "VelkorTools/CameraManager/ManagedFreeLook.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

void ManagedFreeLook::Reset() {
  ManagedCamera::Reset();
  // Ends up empty if the base found no camera.
  tolvaneFreeLook = TolvaneVirtualCameraBase();
}

void ManagedFreeLook::Describe(engine::TypeBuilder<ManagedFreeLook>& type) {
  type.Name("VelkorTools.CameraManager.ManagedFreeLook").Base<ManagedCamera>();
  type.Field("tolvaneFreeLook", &ManagedFreeLook::tolvaneFreeLook).Private().Serialized();
}

}  // namespace VelkorTools::CameraManager
