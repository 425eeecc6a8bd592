#pragma once
// Registers the tutorial hand with the type registry.
namespace Qel {

void RegisterTutorialTypes();

}  // namespace Qel
