/*
 * Adds a state-driven reference to a managed camera, set on reset to the same virtual camera as
 * the base's.
 */
#include "VelkorTools/CameraManager/ManagedStateDrivenCamera.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

void ManagedStateDrivenCamera::Reset() {
  ManagedCamera::Reset();
  // Taken from the base's result, so both references agree after a reset.
  tolvaneStateDrivenCamera = TolvaneVirtualCameraBase();
}

void ManagedStateDrivenCamera::Describe(engine::TypeBuilder<ManagedStateDrivenCamera>& type) {
  type.Name("VelkorTools.CameraManager.ManagedStateDrivenCamera").Base<ManagedCamera>();
  type.Field("tolvaneStateDrivenCamera", &ManagedStateDrivenCamera::tolvaneStateDrivenCamera).Private().Serialized();
}

}  // namespace VelkorTools::CameraManager
