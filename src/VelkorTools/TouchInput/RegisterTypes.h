#pragma once
// Registers the touch input classes with the type registry.
namespace VelkorTools::TouchInput {

void RegisterTypes();

}  // namespace VelkorTools::TouchInput
