/*
 * Keeps a typed blend-list reference in step with the virtual camera that the base class finds on
 * its object.
 */
#include "VelkorTools/CameraManager/ManagedBlendListCamera.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

void ManagedBlendListCamera::Reset() {
  // The base goes first because it fills the reference copied below.
  ManagedCamera::Reset();
  tolvaneBlendListCamera = TolvaneVirtualCameraBase();
}

void ManagedBlendListCamera::Describe(engine::TypeBuilder<ManagedBlendListCamera>& type) {
  type.Name("VelkorTools.CameraManager.ManagedBlendListCamera").Base<ManagedCamera>();
  type.Field("tolvaneBlendListCamera", &ManagedBlendListCamera::tolvaneBlendListCamera).Private().Serialized();
}

}  // namespace VelkorTools::CameraManager
