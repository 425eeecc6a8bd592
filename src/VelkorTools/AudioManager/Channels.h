#pragma once
// The channels of the audio manager: each has its own pool of audio objects and can be muted alone.
namespace VelkorTools::AudioManager {

enum class Channels { SFX = 0, Music = 1 };

}  // namespace VelkorTools::AudioManager
