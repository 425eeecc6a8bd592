// The mixer: gains per side, the playback step with interpolation, loops and ends, voices that keep
// their place across frames, and clipping.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioVoice;

namespace {

AudioVoice VoiceOf(std::shared_ptr<const AudioClip> clip, uint64_t key = 1) {
  AudioVoice voice;
  voice.key = key;
  voice.clip = std::move(clip);
  return voice;
}

std::vector<float> Mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixerTest, MonoVoicesSpreadOverBothSidesWithTheirGainsAndEnd) {
  AudioMixer mixer;
  EXPECT_EQ(Mix(mixer, 2), std::vector<float>(4, 0.0f)) << "silence without voices";
  AudioVoice voice = VoiceOf(std::make_shared<const AudioClip>("ramp", 48000, 1, std::vector<float>{0.0f, 0.4f, 0.8f}));
  voice.left = 1.0f;
  voice.right = 0.5f;
  voice.step = 0.5f;  // half speed: every second frame falls between two samples
  mixer.SetVoices({voice});
  const std::vector<float> out = Mix(mixer, 7);
  const std::vector<float> expected = {0.0f, 0.0f, 0.2f, 0.1f, 0.4f, 0.2f, 0.6f, 0.3f,
                                       0.8f, 0.4f, 0.4f, 0.2f, 0.0f, 0.0f};  // fades to silence past the end
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
  EXPECT_EQ(Mix(mixer, 2), std::vector<float>(4, 0.0f)) << "an ended voice stays silent";
}

TEST(AudioMixerTest, StereoLoopsWrapAndLoudSumsAreClipped) {
  AudioMixer mixer;
  AudioVoice stereo = VoiceOf(std::make_shared<const AudioClip>("lr", 48000, 2, std::vector<float>{0.5f, -0.5f, 0.25f, -0.25f}));
  stereo.loop = true;
  AudioVoice loud = VoiceOf(std::make_shared<const AudioClip>("dc", 48000, 1, std::vector<float>{0.9f}), 2);
  loud.loop = true;
  mixer.SetVoices({stereo, loud});
  const std::vector<float> out = Mix(mixer, 3);
  // Frame 0: 0.5+0.9 → 1 (clipped), -0.5+0.9; frame 1 interpolates nothing (step 1); frame 2 wraps.
  const std::vector<float> expected = {1.0f, 0.4f, 1.0f, 0.65f, 1.0f, 0.4f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
}

TEST(AudioMixerTest, AVoiceRunsOnUntilItsSourceJumps) {
  AudioMixer mixer;
  std::vector<float> samples(100);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 100.0f;
  AudioVoice voice = VoiceOf(std::make_shared<const AudioClip>("count", 48000, 1, samples));
  voice.generation = 1;
  mixer.SetVoices({voice});
  Mix(mixer, 10);
  // Next frame: the same play generation, the main thread's cursor is ignored.
  voice.cursor = 50;
  mixer.SetVoices({voice});
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.10f, 1e-6f);
  // A new generation (a seek, a restart) takes the cursor it brings.
  voice.generation = 2;
  const std::vector<AudioVoice> replaced = mixer.SetVoices({voice});
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.50f, 1e-6f);
  mixer.SetVoices({});
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

}  // namespace
