#pragma once
// The voices the sound device hears, and their mixing into stereo frames. The main thread hands over the
// voices once a frame and the audio thread mixes them; both calls must run under the device's lock
// (AudioDevice::WithLock on the main thread; SDL holds it around its callback), and nothing else is
// shared between the threads.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

struct AudioVoice {
  uint64_t key = 0;         // the source it plays for
  uint64_t generation = 0;  // the source's play generation: a new one takes `cursor` again
  std::shared_ptr<const AudioClip> clip;
  double cursor = 0.0;      // frames of the clip
  double step = 1.0;        // frames of the clip per output frame (negative plays backwards)
  float left = 1.0f;        // gains
  float right = 1.0f;
  bool loop = false;
  bool ended = false;       // ran off the clip without loop: silent until the main thread drops it
};

class AudioMixer {
 public:
  // From now on these voices play. One with the key and generation of a voice already playing runs on
  // from where that one is; the others start at their own cursor. Returns the voices it replaces, for
  // the caller to free once it has left the lock.
  std::vector<AudioVoice> SetVoices(std::vector<AudioVoice> voices);
  // Writes `frames` stereo frames (left, right interleaved) into `out`: the sum of the voices, clipped to
  // −1…1; silence without voices.
  void Mix(float* out, int frames);
  size_t VoiceCount() const { return m_voices.size(); }

 private:
  static void MixVoice(AudioVoice& voice, float* out, int frames);

  std::vector<AudioVoice> m_voices;
};

}  // namespace engine
