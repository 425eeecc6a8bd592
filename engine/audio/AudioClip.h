#pragma once
// A sound held in memory: interleaved samples (-1 to 1) of one or two channels at its own sample rate.
// Clips are shared and never change once made; sources and the mixer hold them by shared pointer, so a
// clip stays alive while anything still plays it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

  // The sound file content/<name>.wav (Resources::FilePath), read once per engine: loading it again gives
  // the same clip. None when there is no such file (silently) or it can't be read (an error naming it).
  static std::shared_ptr<const AudioClip> Load(const std::string& name);
  // A clip made in code (frequency in frames per second, 1 or 2 channels), which Load(name) returns from
  // now on in the running engine.
  static std::shared_ptr<const AudioClip> Create(const std::string& name, int frequency, int channels,
                                                 std::vector<float> samples);

  const std::string& Name() const { return m_name; }
  int Frequency() const { return m_frequency; }
  int Channels() const { return m_channels; }
  // Samples per channel.
  int64_t Frames() const { return static_cast<int64_t>(m_samples.size()) / m_channels; }
  // Seconds.
  float Length() const { return static_cast<float>(static_cast<double>(Frames()) / m_frequency); }
  // The sample of a channel at a frame (both in range).
  float Sample(int64_t frame, int channel) const { return m_samples[static_cast<size_t>(frame * m_channels + channel)]; }

 private:
  std::string m_name;
  int m_frequency;
  int m_channels;
  std::vector<float> m_samples;
};

}  // namespace engine
