/*
 * Caches clips by name, advances the registered sources when a frame starts and turns the playing
 * ones into mixer voices when it ends. Sources are held through Ref handles that are resolved on
 * each pass and skipped when they give null. The voice list is built before the device lock is
 * taken, so the lock covers only the handover to the mixer.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavReader.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Far longer than any clip a game ships; a bigger file is refused before it is read.
constexpr std::streamoff c_maxFileBytes = 256 * 1024 * 1024;

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : EngineService(engine) {}

AudioSystem::~AudioSystem() { m_device.Close(); }

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& name) {
  if (name.empty()) return nullptr;
  // A cached null is a hit too: a name that failed to load is neither read nor logged again until
  // AddClip replaces the entry.
  if (auto it = m_clips.find(name); it != m_clips.end()) return it->second;
  std::shared_ptr<const AudioClip> clip = ReadClipFile(name);
  m_clips.emplace(name, clip);
  return clip;
}

void AudioSystem::AddClip(std::shared_ptr<const AudioClip> clip) {
  // Replaces whatever is cached under that name. Sources holding the earlier clip keep it alive
  // through their own shared pointer.
  if (clip) m_clips[clip->Name()] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioSystem::ReadClipFile(const std::string& name) const {
  const std::string path = Resources::FilePath(name, ".wav");
  if (path.empty()) return nullptr;
  // Opening at the end makes tellg return the file size, which is why the read below must seek
  // back to 0 first.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
  if (size < 0 || size > c_maxFileBytes) {
    Log::Error("Sound \"" + name + "\" can't be read: " + (size < 0 ? "the file can't be opened" : "the file is too big"));
    return nullptr;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), size);
  WavSound sound;
  std::string error;
  // A short read puts the stream in a failed state, so a partly filled buffer does not reach the
  // parser.
  if (!file || !WavReader::Read(bytes.data(), bytes.size(), sound, error)) {
    Log::Error("Sound \"" + name + "\" can't be read: " + (file ? error : "the file can't be read"));
    return nullptr;
  }
  return std::make_shared<const AudioClip>(name, sound.frequency, sound.channels, std::move(sound.samples));
}

void AudioSystem::AddSource(AudioSource& source) {
  const Ref<AudioSource> ref(&source);
  // A source listed twice would be advanced twice per frame and produce two voices with the same
  // key.
  if (std::find(m_sources.begin(), m_sources.end(), ref) == m_sources.end()) m_sources.push_back(ref);
}

void AudioSystem::RemoveSource(AudioSource& source) {
  const Ref<AudioSource> ref(&source);
  m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), ref), m_sources.end());
}

// Distance lowers both channels, then the side away from the sound is lowered further. At volume
// 1, blend 0.5 and 4 units directly to the right, attenuation is 0.25, gain is 0.625 and pan is
// 0.5, giving 0.3125 left and 0.625 right.
StereoGain AudioSystem::GainOf(const AudioSource& source, const Transform* listener) {
  const float volume = source.Mute() ? 0.0f : source.Volume();
  const float blend = source.SpatialBlend();
  if (blend <= 0.0f || !listener) return {volume, volume};
  const Vector3 offset = source.GetTransform().Position() - listener->Position();
  const float distance = offset.Magnitude();
  // The max keeps the factor at 1 within the minimum distance and rules out a division by zero.
  const float attenuation = c_minDistance / std::max(c_minDistance, distance);
  // Almost on top of the listener the direction is meaningless, so the sound stays centred. The
  // clamp removes rounding past 1, which would turn a channel's gain negative.
  const float side = distance > 1e-4f ? Mathf::Clamp(Vector3::Dot(offset / distance, listener->Right()), -1.0f, 1.0f) : 0.0f;
  const float gain = volume * Mathf::Lerp(1.0f, attenuation, blend);
  const float pan = side * blend;
  return {gain * (pan > 0.0f ? 1.0f - pan : 1.0f), gain * (pan < 0.0f ? 1.0f + pan : 1.0f)};
}

void AudioSystem::OnFrameStart() {
  const double seconds = Time::UnscaledDeltaTime();
  // Moving on only changes the sources' own state, never this list.
  for (const Ref<AudioSource>& ref : m_sources) {
    if (AudioSource* source = ref.Get()) source->Advance(seconds);
  }
}

std::vector<AudioVoice> AudioSystem::PlayingVoices() const {
  if (m_sources.empty()) return {};
  const Camera* camera = Camera::Main();
  const Transform* listener = camera ? &camera->GetTransform() : nullptr;
  std::vector<AudioVoice> voices;
  for (const Ref<AudioSource>& ref : m_sources) {
    const AudioSource* source = ref.Get();
    // Muted sources pass this test and become voices with zero gain, so unmuting needs no new
    // start.
    if (!source || !source->IsPlaying() || !source->Clip()) continue;
    AudioVoice voice;
    voice.key = static_cast<uint64_t>(source->GetInstanceId());
    voice.generation = source->PlayGeneration();
    voice.clip = source->Clip();
    voice.cursor = source->PositionFrames();
    // Clip frames per output frame: a clip at half the device's rate played at pitch 2 steps
    // exactly 1. A negative pitch gives a negative step.
    voice.step = static_cast<double>(source->Pitch()) * voice.clip->Frequency() / AudioDevice::c_frequency;
    const StereoGain gain = GainOf(*source, listener);
    voice.left = gain.left;
    voice.right = gain.right;
    voice.loop = source->Loop();
    voices.push_back(std::move(voice));
  }
  return voices;
}

void AudioSystem::OnAfterFrame() {
  std::vector<AudioVoice> voices = PlayingVoices();
  m_publishedVoices = voices.size();
  if (!voices.empty()) OpenDeviceOnce();
  if (!m_device.IsOpen()) return;
  std::vector<AudioVoice> replaced;
  // An empty list is handed over as well once the device is open; that is how the mixer learns
  // that the last source has stopped.
  m_device.WithLock([&] { replaced = m_mixer.SetVoices(std::move(voices)); });
  // `replaced` (and perhaps the last hold on a clip) is freed here, outside the lock.
}

void AudioSystem::OpenDeviceOnce() {
  if (m_deviceTried || !m_outputEnabled) return;
  // Set before the attempt, so a failed open is not repeated every frame. With output disabled the
  // method returns earlier, leaving the one attempt for later.
  m_deviceTried = true;
  std::string error;
  if (!m_device.Open(m_mixer, error)) Log::Warning(error + "; sound stays off");
}

void AudioSystem::OnTeardown() { m_device.Close(); }

}  // namespace engine
