/*
 * Enters the camera enums and classes in the global type registry under the names that saved data
 * uses. The enums are spelled out here as name and number pairs, while the classes are registered
 * by type.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraLens.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  registry.RegisterEnum<CameraClearFlags>("engine.CameraClearFlags",
                                          {{"Skybox", 0}, {"SolidColor", 1}, {"DepthOnly", 2}, {"Nothing", 3}});
  // These pairs repeat the enum by hand, so a new or renumbered style has to be changed in both
  // places.
  registry.RegisterEnum<CameraBlendStyle>("engine.CameraBlendStyle",
                                          {{"Cut", 0}, {"EaseInOut", 1}, {"EaseIn", 2}, {"EaseOut", 3},
                                           {"HardIn", 4}, {"HardOut", 5}, {"Linear", 6}, {"Custom", 7}});
  registry.Register<CameraLens>();
  registry.Register<CameraBlendDefinition>();
  registry.Register<CameraBlendRule>();
  registry.Register<Camera>();
  registry.Register<VirtualCamera>();
  registry.Register<CameraBrain>();
}

}  // namespace engine
