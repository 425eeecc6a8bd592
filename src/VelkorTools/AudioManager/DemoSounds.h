#pragma once
// The audio demo's sounds, named by enumeration: any enumeration whose value names are audio-data IDs
// can name sounds for the audio manager.
namespace VelkorTools::AudioManager {

enum class SFX { Laser = 0, PowerUp = 1 };
enum class Music { Music_1 = 0, Music_2 = 1 };

}  // namespace VelkorTools::AudioManager
