#pragma once
// Plays audio data on pools of audio objects, one pool per channel, built under the manager's object when
// it wakes: "<channel>_<k>" for k = 1…n. Each pool reuses its objects in rotation, so once every object
// has played, the one triggered longest ago plays the next sound. Sounds are named by their ID, by an
// enumeration value of that name, or given as data. The manager also pauses, resumes and stops sounds,
// sets the global volume (which multiplies every volume; 0 until a scene sets it) and mutes channels.
// Made on first access when no scene provides one: it then has no channels, so only positional play on a
// given object sounds (at the global volume of 0, unless changed).
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "VelkorTools/AudioManager/AudioData.h"
#include "VelkorTools/AudioManager/AudioObject.h"
#include "VelkorTools/AudioManager/Channels.h"
#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::AudioManager {

class AudioManager : public Core::DesignPatterns::Singleton<AudioManager> {
 public:
  // One channel's set-up, as the scene gives it.
  struct ChannelData {
    static void Describe(engine::TypeBuilder<ChannelData>& type);
    std::string name;
    int32_t maxAudioSources = 0;  // pool size, clamped to 1…999
    bool canOverride = false;     // the pool's objects restart a clip already playing
    std::vector<engine::Ref<AudioData>> audioDataList;
  };
  // A built pool: its channel and its objects, front = triggered longest ago.
  struct Channel {
    Channels channel = Channels::SFX;
    std::deque<engine::Ref<AudioObject>> audioObjects;
  };

  static constexpr int32_t c_maxAudioSources = 999;
  static constexpr float c_dataValue = AudioObject::c_dataValue;

  AudioManager();
  static void Describe(engine::TypeBuilder<AudioManager>& type);

  // Builds the pools from `channelsData`; runs when the manager wakes.
  void Setup();
  void AddAudioObject(AudioObject* pAudioObject);

  // Play on the data's channel pool.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  void Play(E value, float pVolume = c_dataValue, float pPitch = c_dataValue) {
    PlayByEnumName(EnumValueName(typeid(E), static_cast<int32_t>(value)), pVolume, pPitch);
  }
  void Play(const std::string& pID, float pVolume = c_dataValue, float pPitch = c_dataValue);
  void Play(AudioData* pAudioData, float pVolume = c_dataValue, float pPitch = c_dataValue);

  // Play on the given object instead of a pool.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  void PlaySpatialized(E value, AudioObject* pAudioObject, float pVolume = c_dataValue, float pPitch = c_dataValue) {
    PlaySpatializedByEnumName(EnumValueName(typeid(E), static_cast<int32_t>(value)), pAudioObject, pVolume, pPitch);
  }
  void PlaySpatialized(const std::string& pID, AudioObject* pAudioObject, float pVolume = c_dataValue,
                       float pPitch = c_dataValue);
  void PlaySpatialized(AudioData* pAudioData, AudioObject* pAudioObject, float pVolume = c_dataValue,
                       float pPitch = c_dataValue);

  // Act on the object of the sound's channel that last played it (searched from the one triggered
  // longest ago), whether it still plays or not.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  void Pause(E value) { ActByEnumName(Action::Pause, EnumValueName(typeid(E), static_cast<int32_t>(value))); }
  void Pause(const std::string& pID) { ActByID(Action::Pause, pID); }
  void Pause(AudioData* pAudioData) { ActOnData(Action::Pause, pAudioData); }
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  void Resume(E value) { ActByEnumName(Action::Resume, EnumValueName(typeid(E), static_cast<int32_t>(value))); }
  void Resume(const std::string& pID) { ActByID(Action::Resume, pID); }
  void Resume(AudioData* pAudioData) { ActOnData(Action::Resume, pAudioData); }
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  void Stops(E value) { ActByEnumName(Action::Stop, EnumValueName(typeid(E), static_cast<int32_t>(value))); }
  void Stop(const std::string& pID) { ActByID(Action::Stop, pID); }
  void Stop(AudioData* pAudioData) { ActOnData(Action::Stop, pAudioData); }

  void StopAll();
  // The global volume, clamped to 0…1, applied at once to every sound under way.
  void ChangeVolume(float pVolume);
  void Mute(Channels pChannel, bool pMute);
  void MuteAllChannels(bool pMute);

  // The first data of that ID, or null.
  AudioData* FindAudioData(const std::string& pID) const;
  const std::vector<Channel>& Pools() const { return _channels; }
  const std::vector<engine::Ref<AudioObject>>& AllAudioObjects() const { return _allAudioObjects; }

  float globalVolume = 0.0f;
  std::vector<ChannelData> channelsData;

 protected:
  void Awake() override;

 private:
  enum class Action { Pause, Resume, Stop };

  static std::string EnumValueName(std::type_index enumType, int32_t value);
  static const char* ActionName(Action action);
  // FindAudioData, logging `warning` when there is none.
  AudioData* FindOrWarn(const std::string& pID, const std::string& warning) const;
  void BuildPool(const ChannelData& data);
  void PlayByEnumName(const std::string& name, float pVolume, float pPitch);
  void PlaySpatializedByEnumName(const std::string& name, AudioObject* pAudioObject, float pVolume, float pPitch);
  void ActByEnumName(Action action, const std::string& name);
  void ActByID(Action action, const std::string& pID);
  void ActOnData(Action action, AudioData* pAudioData);

  std::vector<Channel> _channels;
  std::vector<engine::Ref<AudioData>> _allAudioData;
  std::vector<engine::Ref<AudioObject>> _allAudioObjects;
};

}  // namespace VelkorTools::AudioManager
