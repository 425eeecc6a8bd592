/*
 * Mirrors the base's virtual camera into a typed clear-shot reference whenever the component is
 * reset.
 */
#include "VelkorTools/CameraManager/ManagedClearShot.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

void ManagedClearShot::Reset() {
  ManagedCamera::Reset();
  // Read after the base reset, otherwise it would copy the previous camera.
  tolvaneClearShot = TolvaneVirtualCameraBase();
}

void ManagedClearShot::Describe(engine::TypeBuilder<ManagedClearShot>& type) {
  type.Name("VelkorTools.CameraManager.ManagedClearShot").Base<ManagedCamera>();
  type.Field("tolvaneClearShot", &ManagedClearShot::tolvaneClearShot).Private().Serialized();
}

}  // namespace VelkorTools::CameraManager
