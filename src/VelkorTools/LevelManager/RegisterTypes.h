#pragma once

namespace VelkorTools::LevelManager {
// Registers the level manager's classes with the type registry, in a fixed order.
void RegisterTypes();
}  // namespace VelkorTools::LevelManager
