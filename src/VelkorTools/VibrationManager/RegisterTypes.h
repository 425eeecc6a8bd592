#pragma once
// Registers the vibration manager with the type registry.
namespace VelkorTools::VibrationManager {

void RegisterTypes();

}  // namespace VelkorTools::VibrationManager
