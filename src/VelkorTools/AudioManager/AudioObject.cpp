/*
 * Drives one audio source from one piece of audio data at a time. The Play overload with data
 * records it as current and hands over to the other overload, which picks the clip, works out the
 * volume and starts the source. Awake must have found or added the source first, as the controls
 * do nothing without one. The volume before ratio and global volume is kept, so ChangeVolume can
 * work the product out again later.
 */
#include "VelkorTools/AudioManager/AudioObject.h"

#include "VelkorTools/AudioManager/AudioData.h"
#include "VelkorTools/AudioManager/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::AudioManager {

AudioObject::AudioObject() { SetFrameCallbacks(0); }

void AudioObject::Describe(engine::TypeBuilder<AudioObject>& type) {
  type.Name("VelkorTools.AudioManager.AudioObject");
  type.Field("currentAudioData", &AudioObject::currentAudioData);
  type.Field("canOverride", &AudioObject::canOverride);
  type.Field("channel", &AudioObject::channel);
  type.Field("_audioSource", &AudioObject::_audioSource).Private();
  type.Field("_baseVolume", &AudioObject::_baseVolume).Private();
  type.Method("Setup", &AudioObject::Setup).Params({"pChannel"});
  type.Method("SetOverride", &AudioObject::SetOverride).Params({"pCanOverride"});
  type.Method("Pause", &AudioObject::Pause);
  type.Method("Resume", &AudioObject::Resume);
  type.Method("Stop", &AudioObject::Stop);
  type.Method("ChangeVolume", &AudioObject::ChangeVolume).Params({"pVolume"});
  type.Method("Mute", &AudioObject::Mute).Params({"pMute"});
}

void AudioObject::Awake() {
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (!source) {
    source = GetSceneObject().AddComponent<engine::AudioSource>();
    // Only a source added here is changed; one already on the object keeps its own setting until
    // the first play.
    source->SetPlayOnAwake(false);
  }
  _audioSource = source;
}

void AudioObject::Start() {
  if (AudioData* data = currentAudioData.Get()) Setup(data->channel);
}

void AudioObject::Setup(Channels pChannel) {
  channel = pChannel;
  if (AudioManager* manager = AudioManager::InstanceIfAlive()) manager->AddAudioObject(this);
}

void AudioObject::Play(AudioData* pAudioData, float pVolume, float pPitch) {
  // This test must come before the assignment below, which fills the current data. An object with
  // a sound set in the editor skips it, having joined the manager in Start.
  if (!currentAudioData && pAudioData && pAudioData->spatialBlend != 0.0f) Setup(pAudioData->channel);
  currentAudioData = pAudioData;
  Play(pVolume, pPitch);
}

void AudioObject::Play(float pVolume, float pPitch) {
  AudioData* data = currentAudioData.Get();
  if (!data) {
    engine::Log::Error("there is no AudioData attached to \"" + Name() + "\" AudioObject. Can't play audio.", this);
    return;
  }
  engine::AudioSource* source = _audioSource.Get();
  if (!source) return;
  // The clip is tested for null first, so an empty source does not count as a match when Load also
  // gives null. The comparison relies on Load returning the same object for a clip already loaded.
  if (!canOverride && source->IsPlaying() && source->Clip() && source->Clip() == engine::AudioClip::Load(data->audioClip)) {
    return;
  }
  std::string clip;
  switch (data->PickClip(clip)) {
    case AudioData::ClipPick::Picked:
      source->SetClip(engine::AudioClip::Load(clip));
      break;
    case AudioData::ClipPick::KeepCurrent:
      break;
    case AudioData::ClipPick::NoClips:
      engine::Log::Error("\"" + data->ID() + "\" AudioData is multi but has no audio clips. Can't play audio.", data);
      return;
  }
  const AudioManager* manager = AudioManager::Instance();
  // Instance may make the manager here, and a newly made one has a global volume of 0, so the
  // sound then plays silently.
  const float globalVolume = manager ? manager->globalVolume : 0.0f;
  // With a data volume of 0.8, a ratio of 0.5 and a global volume of 0.5, the source gets 0.2
  // while 0.8 is kept.
  _baseVolume = pVolume == c_dataValue ? data->volume : pVolume;
  source->SetVolume(_baseVolume * data->volumeRatio * globalVolume);
  source->SetPitch(pPitch == c_dataValue ? data->pitch : pPitch);
  source->SetPlayOnAwake(data->playOnAwake);
  source->SetLoop(data->loop);
  source->SetSpatialBlend(data->spatialBlend);
  source->Play();
}

void AudioObject::Pause() {
  if (engine::AudioSource* source = _audioSource.Get()) source->Pause();
}

void AudioObject::Resume() {
  engine::AudioSource* source = _audioSource.Get();
  if (source && !source->IsPlaying()) source->Play();
}

void AudioObject::Stop() {
  engine::AudioSource* source = _audioSource.Get();
  if (source && source->IsPlaying()) source->Stop();
}

void AudioObject::ChangeVolume(float pVolume) {
  engine::AudioSource* source = _audioSource.Get();
  const AudioData* data = currentAudioData.Get();
  // Paused sounds too: a resumed one would otherwise come back at the volume from before the change.
  if (!source || !data || !(source->IsPlaying() || source->IsPaused())) return;
  // Starts from the kept volume, not the source's present one, so repeated changes do not pile up:
  // 0.8 with ratio 0.5 goes from 0.2 at global 0.5 to 0.4 at global 1.
  source->SetVolume(_baseVolume * data->volumeRatio * pVolume);
}

void AudioObject::Mute(bool pMute) {
  if (engine::AudioSource* source = _audioSource.Get()) source->SetMute(pMute);
}

}  // namespace VelkorTools::AudioManager
