#pragma once
// Registers the physics components, the physics material and their enums with the type registry, so scene
// and template files can hold them. The application calls this once, after RegisterCoreTypes.
namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine
