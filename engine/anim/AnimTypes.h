#pragma once
// Registers the animation module's classes (animation controllers, curves) and enums with the type
// registry, so scene files can hold them. The application calls this once, after RegisterCoreTypes.
namespace engine {

void RegisterAnimTypes();

}  // namespace engine
