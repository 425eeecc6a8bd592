/*
 * Adds the chunk types to the global type registry, the base class Chunk before ChunkEnd, which
 * derives from it.
 */
#include "_Game/Scripts/Chunks/RegisterChunkTypes.h"

#include "_Game/Scripts/Chunks/Chunk.h"
#include "_Game/Scripts/Chunks/ChunkEnd.h"
#include "engine/reflect/TypeRegistry.h"

namespace Qel {

void RegisterChunkTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Chunk>();
  registry.Register<ChunkEnd>();
}

}  // namespace Qel
