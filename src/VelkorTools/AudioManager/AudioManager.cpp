/*
 * Builds pools of audio objects from the configured channels, finds sounds by ID, and passes play,
 * pause, resume and stop requests to the object that should carry them. Requests by enum or string
 * are first turned into audio data and end in the overload that takes data, which picks the pool
 * by the data's channel. The pools serve play and the per-sound actions; a wider list, which also
 * holds objects that joined by themselves, serves stop-all, volume and mute. Setup must run before
 * a pooled sound can play: until then a request only logs a warning.
 */
#include "VelkorTools/AudioManager/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::AudioManager {
namespace {

// The endings of the not-found warnings of the name and enum forms.
const char* const c_notAnEnumValue = " AudioData was not found or is not an audio enum value.";
const char* const c_idNotFound = " AudioData ID was not found.";

}  // namespace

void AudioManager::ChannelData::Describe(engine::TypeBuilder<ChannelData>& type) {
  type.Name("VelkorTools.AudioManager.AudioManager+ChannelData");
  type.Field("name", &ChannelData::name);
  type.Field("maxAudioSources", &ChannelData::maxAudioSources);
  type.Field("canOverride", &ChannelData::canOverride);
  type.Field("audioDataList", &ChannelData::audioDataList);
}

AudioManager::AudioManager() { SetFrameCallbacks(0); }

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& type) {
  type.Name("VelkorTools.AudioManager.AudioManager");
  type.Field("globalVolume", &AudioManager::globalVolume);
  type.Field("channelsData", &AudioManager::channelsData);
  // The pools (`_channels`) hold queues, which the registry has no kind for; they are rebuilt at wake.
  type.Field("_allAudioData", &AudioManager::_allAudioData).Private();
  type.Field("_allAudioObjects", &AudioManager::_allAudioObjects).Private();
  type.Method("Setup", &AudioManager::Setup);
  type.Method("StopAll", &AudioManager::StopAll);
  type.Method("ChangeVolume", &AudioManager::ChangeVolume).Params({"pVolume"});
  type.Method("Mute", &AudioManager::Mute).Params({"pChannel", "pMute"});
  type.Method("MuteAllChannels", &AudioManager::MuteAllChannels).Params({"pMute"});
}

void AudioManager::Awake() {
  Singleton::Awake();
  Setup();
}

void AudioManager::Setup() {
  // Sounds are gathered in channel order, so when two share an ID, FindAudioData returns the one
  // from the earlier entry. An entry that gets no pool still has its sounds listed here.
  for (const ChannelData& data : channelsData) {
    _allAudioData.insert(_allAudioData.end(), data.audioDataList.begin(), data.audioDataList.end());
  }
  for (const ChannelData& data : channelsData) BuildPool(data);
}

// The entry's name only names the objects; the channel itself comes from the first sound. A later
// sound of another channel in the same list plays on that other channel's pool, since Play goes by
// the sound's own channel.
void AudioManager::BuildPool(const ChannelData& data) {
  // The channel is the first sound's: without one there is nothing to play on it.
  const AudioData* first = data.audioDataList.empty() ? nullptr : data.audioDataList.front().Get();
  if (!first) {
    engine::Log::Warning("Channel \"" + data.name + "\" has no AudioData: no audio source pool is made for it.", this);
    return;
  }
  Channel channel;
  channel.channel = first->channel;
  engine::SceneObject* holder = engine::SceneObject::Create(data.name);
  holder->GetTransform().SetParent(&GetTransform(), false);
  // A size of 0 gives 1 object and 5000 gives 999. Play depends on the lower bound, because it
  // takes the front of the pool without checking for an empty one.
  const int32_t count = std::clamp(data.maxAudioSources, 1, c_maxAudioSources);
  for (int32_t k = 1; k <= count; ++k) {
    engine::SceneObject* object = engine::SceneObject::Create(data.name + "_" + std::to_string(k));
    object->GetTransform().SetParent(&holder->GetTransform(), false);
    auto* audioObject = object->AddComponent<AudioObject>();
    audioObject->canOverride = data.canOverride;
    // Set directly because AudioObject::Setup would also add the object to the manager's list,
    // which the insert after this loop does.
    audioObject->channel = channel.channel;
    channel.audioObjects.emplace_back(audioObject);
  }
  // The references must be copied before the move below takes the queue away.
  _allAudioObjects.insert(_allAudioObjects.end(), channel.audioObjects.begin(), channel.audioObjects.end());
  _channels.push_back(std::move(channel));
}

// Adding an object here puts it within reach of StopAll, ChangeVolume and the mutes, but not in a
// pool, so pausing a sound by its data does not search it. An object listed twice just gets the
// same call twice.
void AudioManager::AddAudioObject(AudioObject* pAudioObject) { _allAudioObjects.emplace_back(pAudioObject); }

std::string AudioManager::EnumValueName(std::type_index enumType, int32_t value) {
  // A registered value gives its name, such as "PowerUp" for SFX::PowerUp. An unregistered enum or
  // value falls back to its number, so 7 is looked up as the ID "7" and shows up that way in the
  // warning.
  const engine::EnumInfo* info = engine::TypeRegistry::Global().FindEnum(enumType);
  const std::string name = info ? info->NameOf(value) : std::string();
  return name.empty() ? std::to_string(value) : name;
}

AudioData* AudioManager::FindAudioData(const std::string& pID) const {
  for (const engine::Ref<AudioData>& data : _allAudioData) {
    if (data && data->ID() == pID) return data.Get();
  }
  return nullptr;
}

AudioData* AudioManager::FindOrWarn(const std::string& pID, const std::string& warning) const {
  AudioData* data = FindAudioData(pID);
  if (!data) engine::Log::Warning(warning);
  return data;
}

// ------------------------------------------------------------------------------------------------ play

void AudioManager::PlayByEnumName(const std::string& name, float pVolume, float pPitch) {
  if (AudioData* data = FindOrWarn(name, "(Play) " + name + c_notAnEnumValue)) Play(data, pVolume, pPitch);
}

void AudioManager::Play(const std::string& pID, float pVolume, float pPitch) {
  if (AudioData* data = FindOrWarn(pID, "(Play) " + pID + c_idNotFound)) Play(data, pVolume, pPitch);
}

void AudioManager::Play(AudioData* pAudioData, float pVolume, float pPitch) {
  Channel* channel = nullptr;
  for (Channel& candidate : _channels) {
    // Null data matches no pool and ends in the warning below, so the code after that can use the
    // data unchecked. When two pools share a channel, the first one built gets the play.
    if (pAudioData && candidate.channel == pAudioData->channel) {
      channel = &candidate;
      break;
    }
  }
  if (!channel) {
    engine::Log::Warning("(Play) " + (pAudioData ? pAudioData->ID() : std::string()) + " AudioData was not found.",
                         pAudioData);
    return;
  }
  // Rotation: the object triggered longest ago plays, and goes to the back.
  const engine::Ref<AudioObject> next = channel->audioObjects.front();
  // `next` is a copy, so it outlives the removed front element. With objects A, B and C, the first
  // play uses A and leaves B, C, A; the fourth comes round to A again, even if it is still
  // sounding.
  channel->audioObjects.pop_front();
  channel->audioObjects.push_back(next);
  if (AudioObject* object = next.Get()) object->Play(pAudioData, pVolume, pPitch);
  // The sound has already been started by now; this only adds a warning.
  if (pAudioData->spatialBlend != 0.0f) {
    engine::Log::Warning("You are currently playing a spatialized audio (" + pAudioData->ID() +
                         ") without using the method \"PlaySpatialized\" which can result in weird and unwanted audio "
                         "behaviours.");
  }
}

void AudioManager::PlaySpatializedByEnumName(const std::string& name, AudioObject* pAudioObject, float pVolume,
                                             float pPitch) {
  if (AudioData* data = FindOrWarn(name, "(Play Spatialized) " + name + c_notAnEnumValue)) {
    PlaySpatialized(data, pAudioObject, pVolume, pPitch);
  }
}

void AudioManager::PlaySpatialized(const std::string& pID, AudioObject* pAudioObject, float pVolume, float pPitch) {
  if (AudioData* data = FindOrWarn(pID, "(Play Spatialized) " + pID + c_idNotFound)) {
    PlaySpatialized(data, pAudioObject, pVolume, pPitch);
  }
}

void AudioManager::PlaySpatialized(AudioData* pAudioData, AudioObject* pAudioObject, float pVolume, float pPitch) {
  if (!pAudioObject) {
    engine::Log::Warning("(Play Spatialized) " + (pAudioData ? pAudioData->ID() : std::string()) +
                             " has no AudioObject to play on.",
                         pAudioData);
    return;
  }
  // Null data is passed on, and the object then logs the error itself.
  pAudioObject->Play(pAudioData, pVolume, pPitch);
}

// ---------------------------------------------------------------------------------- pause, resume, stop

const char* AudioManager::ActionName(Action action) {
  switch (action) {
    case Action::Pause:
      return "Pause";
    case Action::Resume:
      return "Resume";
    case Action::Stop:
      return "Stop";
  }
  return "";
}

void AudioManager::ActByEnumName(Action action, const std::string& name) {
  if (AudioData* data = FindOrWarn(name, std::string("(") + ActionName(action) + ") " + name + c_notAnEnumValue)) {
    ActOnData(action, data);
  }
}

void AudioManager::ActByID(Action action, const std::string& pID) {
  if (AudioData* data = FindOrWarn(pID, std::string("(") + ActionName(action) + ") " + pID + c_idNotFound)) {
    ActOnData(action, data);
  }
}

// Compares the data last given to each pooled object and acts on the first match only. If a sound
// runs on two objects, Pause reaches the one triggered earlier, and a second Pause reaches the
// same one, since pausing does not rotate the pool.
void AudioManager::ActOnData(Action action, AudioData* pAudioData) {
  for (const Channel& channel : _channels) {
    // The search goes on past a pool without a match, because several pools can share a channel.
    if (!pAudioData || channel.channel != pAudioData->channel) continue;
    for (const engine::Ref<AudioObject>& ref : channel.audioObjects) {
      AudioObject* object = ref.Get();
      if (!object || object->currentAudioData != pAudioData) continue;
      switch (action) {
        case Action::Pause:
          object->Pause();
          break;
        case Action::Resume:
          object->Resume();
          break;
        case Action::Stop:
          object->Stop();
          break;
      }
      return;
    }
  }
  engine::Log::Warning(std::string("(") + ActionName(action) + ") " + (pAudioData ? pAudioData->ID() : std::string()) +
                           " AudioData was not found or was not currently playing.",
                       pAudioData);
}

// ------------------------------------------------------------------------------------- every object

void AudioManager::StopAll() {
  for (const engine::Ref<AudioObject>& ref : _allAudioObjects) {
    if (AudioObject* object = ref.Get()) object->Stop();
  }
}

void AudioManager::ChangeVolume(float pVolume) {
  // NaN is caught first because it fails every ordered comparison and could slip through a clamp.
  // 1.4 becomes 1 and -0.2 becomes 0. The result is stored as well as applied, since
  // AudioObject::Play multiplies it into sounds started later.
  globalVolume = std::isnan(pVolume) ? 0.0f : engine::Mathf::Clamp01(pVolume);
  for (const engine::Ref<AudioObject>& ref : _allAudioObjects) {
    if (AudioObject* object = ref.Get()) object->ChangeVolume(globalVolume);
  }
}

void AudioManager::Mute(Channels pChannel, bool pMute) {
  for (const engine::Ref<AudioObject>& ref : _allAudioObjects) {
    AudioObject* object = ref.Get();
    if (object && object->channel == pChannel) object->Mute(pMute);
  }
}

void AudioManager::MuteAllChannels(bool pMute) {
  for (const engine::Ref<AudioObject>& ref : _allAudioObjects) {
    if (AudioObject* object = ref.Get()) object->Mute(pMute);
  }
}

}  // namespace VelkorTools::AudioManager
