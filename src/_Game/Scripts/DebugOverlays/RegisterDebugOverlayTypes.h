#pragma once
namespace Qel {
// The video hand and the debug overlays.
void RegisterDebugOverlayTypes();
}  // namespace Qel
