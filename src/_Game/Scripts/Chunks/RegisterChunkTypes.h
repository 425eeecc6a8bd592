#pragma once
// Registers the chunks and the castle with the type registry, in a fixed order.
namespace Qel {

void RegisterChunkTypes();

}  // namespace Qel
