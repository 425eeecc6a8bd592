#pragma once
// The engine's sound: clips loaded by resource name, the enabled sources moved on by the unscaled clock
// at the start of every frame, and, after every frame, what the playing sources sound like handed to the
// mixer of the sound device. The device is opened when something first plays; without one (no driver, no
// hardware) one warning is logged and everything goes on in silence. With output off (headless runs) no
// device is opened at all.
//
// Spatial sources are heard from the listener on the main camera: the volume falls as 1/distance beyond
// one unit and the sound leans to the side it comes from, both in proportion to the spatial blend.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioSource;
class Transform;

// What one source sounds like at the listener.
struct StereoGain {
  float left = 0.0f;
  float right = 0.0f;
};

class AudioSystem : public EngineService {
 public:
  static constexpr float c_minDistance = 1.0f;  // world units heard at full volume

  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  // Clips: see AudioClip::Load and AudioClip::Create.
  std::shared_ptr<const AudioClip> LoadClip(const std::string& name);
  void AddClip(std::shared_ptr<const AudioClip> clip);

  // Sources register while enabled.
  void AddSource(AudioSource& source);
  void RemoveSource(AudioSource& source);

  // On by default. Off: sources play on the clock in silence and no device is opened.
  void SetOutputEnabled(bool enabled) { m_outputEnabled = enabled; }
  bool OutputEnabled() const { return m_outputEnabled; }
  bool HasDevice() const { return m_device.IsOpen(); }
  // Voices handed to the device after the last frame.
  size_t VoiceCount() const { return m_publishedVoices; }

  // The gains of a source heard from `listener` (none: every source is flat).
  static StereoGain GainOf(const AudioSource& source, const Transform* listener);

  void OnFrameStart() override;
  void OnAfterFrame() override;
  void OnTeardown() override;

 private:
  std::shared_ptr<const AudioClip> ReadClipFile(const std::string& name) const;
  std::vector<AudioVoice> PlayingVoices() const;
  void OpenDeviceOnce();

  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> m_clips;  // none cached too
  std::vector<Ref<AudioSource>> m_sources;
  AudioMixer m_mixer;    // declared before the device, so the device closes first
  AudioDevice m_device;
  bool m_outputEnabled = true;
  bool m_deviceTried = false;
  size_t m_publishedVoices = 0;
};

}  // namespace engine
