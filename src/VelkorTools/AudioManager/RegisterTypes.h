#pragma once
// Registers the audio manager, its data and objects, the demo screen and their enums with the type
// registry.
namespace VelkorTools::AudioManager {

void RegisterTypes();

}  // namespace VelkorTools::AudioManager
