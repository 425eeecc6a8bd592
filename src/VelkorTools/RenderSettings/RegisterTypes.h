#pragma once
// Registers the lighting preset classes with the type registry.
namespace VelkorTools::RenderSettings {

void RegisterTypes();

}  // namespace VelkorTools::RenderSettings
