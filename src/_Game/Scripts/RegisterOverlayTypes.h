#pragma once
namespace Qel {

// Registers the world-space overlays: the pools, the bar widget, the life bar and the billboard.
void RegisterOverlayTypes();

}  // namespace Qel
