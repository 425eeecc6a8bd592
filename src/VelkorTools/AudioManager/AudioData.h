#pragma once
// A sound for the audio manager: one clip, or several picked in order or at random; the channel that
// plays it, and the volume, pitch, loop and spatial blend its source takes. Clips are named by resource
// (a sound file under content/, see engine::AudioClip).
#include <memory>
#include <string>
#include <vector>

#include "VelkorTools/AudioManager/Channels.h"
#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::AudioManager {

class AudioData : public engine::DataAsset {
 public:
  enum class ShuffleModes { Order = 0, Random = 1, RandomWithoutRepetitions = 2 };

  // What the next play takes as its clip.
  enum class ClipPick {
    Picked,       // the clip named
    KeepCurrent,  // an unknown shuffle mode: the source keeps its clip
    NoClips,      // a multi sound without clips: nothing can play
  };

  static void Describe(engine::TypeBuilder<AudioData>& type);

  // The asset's name with every space replaced by an underscore: how names and enum values find it.
  std::string ID() const;
  // Picks the clip of the next play: the single clip, or the next multi clip by shuffle mode (which
  // moves the order on, or the pool of the clips not played last).
  ClipPick PickClip(std::string& clip);

  bool multi = false;
  std::string audioClip;
  ShuffleModes shuffleMode = ShuffleModes::Order;
  std::vector<std::string> audioClips;
  Channels channel = Channels::SFX;
  bool playOnAwake = false;
  bool loop = false;
  float volumeRatio = 1.0f;   // 0 to 1, multiplies every volume
  float volume = 1.0f;        // 0 to 1, when the caller passes none
  float pitch = 1.0f;         // -3 to 3, when the caller passes none
  float spatialBlend = 0.0f;  // 0 flat to 1 fully positional

 protected:
  // Fresh clip pools.
  void Awake() override;

 private:
  bool PickWithoutRepetition(std::string& clip);

  int _currentAudioClipIndex = 0;                // next clip in Order mode
  std::vector<std::string> _availableAudioClips;  // the pool of RandomWithoutRepetitions
  std::string _previousAudioClip;                 // picked last in RandomWithoutRepetitions ("" none)
};

}  // namespace VelkorTools::AudioManager
