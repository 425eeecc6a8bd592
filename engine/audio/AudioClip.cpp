/*
 * Builds clips that hold a whole number of frames, and leaves loading and registering them by name
 * to the running engine's AudioSystem.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

// The limits keep Length and Frames from dividing by zero. The resize relies on the channel count
// already being clamped: 5 stereo samples become 4.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : m_name(std::move(name)), m_frequency(std::max(1, frequency)), m_channels(std::clamp(channels, 1, 2)),
      m_samples(std::move(samples)) {
  // A trailing partial frame can't be played.
  m_samples.resize(m_samples.size() - m_samples.size() % static_cast<size_t>(m_channels));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
  return Engine::Current().GetService<AudioSystem>().LoadClip(name);
}

std::shared_ptr<const AudioClip> AudioClip::Create(const std::string& name, int frequency, int channels,
                                                   std::vector<float> samples) {
  auto clip = std::make_shared<const AudioClip>(name, frequency, channels, std::move(samples));
  Engine::Current().GetService<AudioSystem>().AddClip(clip);
  return clip;
}

}  // namespace engine
