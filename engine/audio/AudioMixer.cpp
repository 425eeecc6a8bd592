/*
 * Mixes the current voices into interleaved stereo floats. SetVoices swaps in a new list and
 * carries play positions over from the old one; Mix clears the buffer and lets MixVoice add each
 * voice and advance its cursor, which is where the next buffer goes on.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

std::vector<AudioVoice> AudioMixer::SetVoices(std::vector<AudioVoice> voices) {
  for (AudioVoice& voice : voices) {
    for (const AudioVoice& old : m_voices) {
      // The clip must match too, since a cursor counts the frames of one particular clip.
      if (old.key != voice.key || old.generation != voice.generation || old.clip != voice.clip) continue;
      voice.cursor = old.cursor;
      voice.ended = old.ended;
      break;
    }
  }
  m_voices.swap(voices);
  return voices;
}

void AudioMixer::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  for (AudioVoice& voice : m_voices) {
    // An empty clip must not reach MixVoice, where fmod by a length of 0 would turn a looping
    // cursor into NaN.
    if (!voice.ended && voice.clip && voice.clip->Frames() > 0) MixVoice(voice, out, frames);
  }
  // Clipped after the whole sum, so voices can still offset each other: 0.8 + 0.7 - 0.6 gives 0.9.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::MixVoice(AudioVoice& voice, float* out, int frames) {
  const AudioClip& clip = *voice.clip;
  const int64_t length = clip.Frames();
  const double end = static_cast<double>(length);
  const bool stereo = clip.Channels() == 2;
  for (int i = 0; i < frames; ++i) {
    if (voice.cursor < 0.0 || voice.cursor >= end) {
      if (!voice.loop) {
        voice.ended = true;
        return;
      }
      // fmod keeps the sign, so a backwards voice needs the length added: in a clip of 100 frames,
      // 100.5 becomes 0.5 and -0.5 becomes 99.5.
      voice.cursor = std::fmod(voice.cursor, end);
      if (voice.cursor < 0.0) voice.cursor += end;
    }
    // Linear interpolation towards the next frame (the first again when looping, silence at the end).
    const int64_t at = static_cast<int64_t>(voice.cursor);
    const int64_t next = at + 1 < length ? at + 1 : (voice.loop ? 0 : -1);
    const float t = static_cast<float>(voice.cursor - static_cast<double>(at));
    for (int channel = 0; channel < 2; ++channel) {
      const int source = stereo ? channel : 0;
      const float a = clip.Sample(at, source);
      const float b = next >= 0 ? clip.Sample(next, source) : 0.0f;
      out[i * 2 + channel] += (a + (b - a) * t) * (channel == 0 ? voice.left : voice.right);
    }
    voice.cursor += voice.step;
  }
}

}  // namespace engine
