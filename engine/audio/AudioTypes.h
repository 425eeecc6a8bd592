#pragma once
// Registers the audio components with the type registry, so scene and template files can hold them. The
// application calls this once, after RegisterCoreTypes.
namespace engine {

void RegisterAudioTypes();

}  // namespace engine
