#pragma once

namespace Qel {
// Registers the game's own classes (save, game manager, level), in a fixed order.
void RegisterTypes();
}  // namespace Qel
