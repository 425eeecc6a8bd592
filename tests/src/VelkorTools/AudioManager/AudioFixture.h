#pragma once
// A fresh engine on the virtual clock (ten frames a second) with the audio types registered and sound
// output off, clips made in code, and helpers that build audio data and a manager from channel set-ups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VelkorTools/AudioManager/AudioData.h"
#include "VelkorTools/AudioManager/AudioManager.h"
#include "VelkorTools/AudioManager/AudioObject.h"
#include "VelkorTools/AudioManager/RegisterTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/DataAsset.h"

namespace audio_test {

using VelkorTools::AudioManager::AudioData;
using VelkorTools::AudioManager::AudioManager;
using VelkorTools::AudioManager::AudioObject;
using VelkorTools::AudioManager::Channels;

class AudioFixture : public ::testing::Test {
 protected:
  static engine::EngineSettings Settings() {
    engine::EngineSettings settings;
    settings.frameSeconds = 0.1;
    settings.randomSeed = 1234;
    return settings;
  }

  AudioFixture() : m_engine(Settings()) {
    AudioManager::ResetStaticStateForTests();
    VelkorTools::AudioManager::RegisterTypes();
    m_engine.GetService<engine::AudioSystem>().SetOutputEnabled(false);
  }
  ~AudioFixture() override { AudioManager::ResetStaticStateForTests(); }

  // A clip of `seconds` at 100 frames a second.
  static std::string Clip(const std::string& name, float seconds = 1.0f) {
    engine::AudioClip::Create(name, 100, 1, std::vector<float>(static_cast<size_t>(seconds * 100), 0.25f));
    return name;
  }

  static AudioData* Data(const std::string& name, Channels channel = Channels::SFX, float seconds = 1.0f) {
    auto* data = engine::DataAsset::Create<AudioData>();
    data->SetName(name);
    data->channel = channel;
    data->audioClip = Clip(name + ".clip", seconds);
    return data;
  }

  static AudioManager::ChannelData ChannelOf(const std::string& name, int sources, std::vector<AudioData*> sounds,
                                             bool canOverride = false) {
    AudioManager::ChannelData channel;
    channel.name = name;
    channel.maxAudioSources = sources;
    channel.canOverride = canOverride;
    for (AudioData* sound : sounds) channel.audioDataList.emplace_back(sound);
    return channel;
  }

  // A manager that wakes with these channels and a global volume of 1.
  static AudioManager* Manager(std::vector<AudioManager::ChannelData> channels, float globalVolume = 1.0f) {
    engine::SceneObject* object = engine::SceneObject::Create("AudioManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    manager->channelsData = std::move(channels);
    manager->globalVolume = globalVolume;
    object->SetActive(true);
    return manager;
  }

  // The pooled objects of a channel, in their creation order (as named "<channel>_<k>").
  static std::vector<AudioObject*> PoolObjects(const AudioManager& manager, size_t channel) {
    std::vector<AudioObject*> objects;
    for (const auto& ref : manager.Pools().at(channel).audioObjects) objects.push_back(ref.Get());
    std::sort(objects.begin(), objects.end(),
              [](AudioObject* a, AudioObject* b) { return a->CreationSequence() < b->CreationSequence(); });
    return objects;
  }

  void Frames(int n) { m_engine.RunFrames(n); }

  engine::Engine m_engine;
};

}  // namespace audio_test
