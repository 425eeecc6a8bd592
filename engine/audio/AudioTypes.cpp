/*
 * Puts AudioSource into the global type registry, making the component known by type.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() { TypeRegistry::Global().Register<AudioSource>(); }

}  // namespace engine
