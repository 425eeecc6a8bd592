/*
 * Adds a mixing-camera reference to a managed camera and registers it as a private serialized
 * field.
 */
#include "VelkorTools/CameraManager/ManagedMixingCamera.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

void ManagedMixingCamera::Reset() {
  // Must precede the copy, which reads what this call finds.
  ManagedCamera::Reset();
  tolvaneMixingCamera = TolvaneVirtualCameraBase();
}

void ManagedMixingCamera::Describe(engine::TypeBuilder<ManagedMixingCamera>& type) {
  type.Name("VelkorTools.CameraManager.ManagedMixingCamera").Base<ManagedCamera>();
  type.Field("tolvaneMixingCamera", &ManagedMixingCamera::tolvaneMixingCamera).Private().Serialized();
}

}  // namespace VelkorTools::CameraManager
