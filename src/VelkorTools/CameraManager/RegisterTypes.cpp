/*
 * Enters the module's reflected classes into the global type registry in one pass, naming each
 * class explicitly, so a new class needs its own include and its own Register line here.
 */
#include "VelkorTools/CameraManager/RegisterTypes.h"

#include "VelkorTools/CameraManager/CameraManager.h"
#include "VelkorTools/CameraManager/Examples/CameraManagerExampleUI.h"
#include "VelkorTools/CameraManager/ManagedBlendListCamera.h"
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "VelkorTools/CameraManager/ManagedClearShot.h"
#include "VelkorTools/CameraManager/ManagedFreeLook.h"
#include "VelkorTools/CameraManager/ManagedMixingCamera.h"
#include "VelkorTools/CameraManager/ManagedStateDrivenCamera.h"
#include "VelkorTools/CameraManager/ManagedVirtualCamera.h"
#include "VelkorTools/CameraManager/Shake.h"
#include "VelkorTools/CameraManager/Transition.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::CameraManager {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // Transition and Shake, the data assets, come first, then the manager and the cameras.
  registry.Register<Transition>();
  registry.Register<Shake>();
  registry.Register<CameraManager>();
  // Stays ahead of ManagedVirtualCamera, whose Describe names this class as its base.
  registry.Register<ManagedCamera>();
  registry.Register<ManagedVirtualCamera>();
  registry.Register<ManagedFreeLook>();
  registry.Register<ManagedClearShot>();
  registry.Register<ManagedBlendListCamera>();
  registry.Register<ManagedMixingCamera>();
  registry.Register<ManagedStateDrivenCamera>();
  registry.Register<CameraManagerExampleUI>();
}

}  // namespace VelkorTools::CameraManager
