#pragma once
// Registers the renderer's components (mesh renderers, lights, particle systems), the material asset and
// their enums with the type registry, so scene and template files can hold them and clones keep them.
// The application calls this once, after RegisterCoreTypes.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
