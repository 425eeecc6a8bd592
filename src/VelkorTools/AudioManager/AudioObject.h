#pragma once
// Plays audio data on the audio source of its object: the manager's pooled objects, and objects placed
// in the world for positional sounds. It keeps the volume asked for before the data's ratio and the
// global volume, so a change of global volume can be applied to a sound already playing.
#include "VelkorTools/AudioManager/AudioData.h"
#include "VelkorTools/AudioManager/Channels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::AudioManager {

class AudioObject : public engine::Component {
 public:
  // Passed as volume or pitch: the audio data's own value is taken.
  static constexpr float c_dataValue = 999.0f;

  AudioObject();
  static void Describe(engine::TypeBuilder<AudioObject>& type);

  // Takes the channel, and joins the manager's objects when a manager is alive (it never makes one).
  void Setup(Channels pChannel);
  void SetOverride(bool pCanOverride) { canOverride = pCanOverride; }

  // Makes the data the current one and plays it. A world object's first positional sound runs Setup
  // first, so the manager can mute and stop it.
  void Play(AudioData* pAudioData, float pVolume, float pPitch);
  // Plays the current data; an error without one. With override off, a single-clip sound already
  // playing its clip goes on undisturbed.
  void Play(float pVolume, float pPitch);
  void Pause();
  // Plays the source when it is not playing: a paused sound goes on, a stopped one starts again.
  void Resume();
  // Stops the source when it is playing.
  void Stop();
  // The source takes the kept volume × the data's ratio × `pVolume` when it has a sound under way
  // (playing or paused); an idle source takes the volume at its next play.
  void ChangeVolume(float pVolume);
  void Mute(bool pMute);

  AudioData* CurrentAudioData() const { return currentAudioData.Get(); }
  engine::AudioSource* Source() const { return _audioSource.Get(); }
  float BaseVolume() const { return _baseVolume; }

  engine::Ref<AudioData> currentAudioData;  // sound played last, or set in the editor
  bool canOverride = false;                 // restart a clip that is already playing
  Channels channel = Channels::SFX;         // channel for muting

 protected:
  // Takes the audio source of the object, adding one when it has none.
  void Awake() override;
  // A sound set in the editor makes the object one of the manager's from the start.
  void Start() override;

 private:
  engine::Ref<engine::AudioSource> _audioSource;
  float _baseVolume = 0.0f;
};

}  // namespace VelkorTools::AudioManager
