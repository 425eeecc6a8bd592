#pragma once
// Registers the camera manager module's classes with the type registry, in a fixed order.
namespace VelkorTools::CameraManager {

void RegisterTypes();

}  // namespace VelkorTools::CameraManager
