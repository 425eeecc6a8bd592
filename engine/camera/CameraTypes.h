#pragma once
// Registers the camera module's classes (the rendering camera, virtual cameras, the brain and their
// lens and blend settings) and enums with the type registry, so scene files can hold them. The
// application calls this once, after RegisterCoreTypes.
namespace engine {

void RegisterCameraTypes();

}  // namespace engine
