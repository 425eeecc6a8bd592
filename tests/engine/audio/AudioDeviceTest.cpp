// Through SDL's disk driver, which writes what the device plays to a file: a playing clip reaches the
// device and a muted one does not. Without any driver there is one warning and the sources play on.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = getenv(name)) m_old = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { m_old.empty() ? unsetenv(m_name) : setenv(m_name, m_old.c_str(), 1); }

 private:
  const char* m_name;
  std::string m_old;
};

// Plays a loud looping tone for a moment of real time through the disk driver; returns the bytes the
// device wrote.
std::vector<uint8_t> PlayToDisk(bool mute) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("qel-disk-audio-" + std::to_string(::getpid()) + ".raw")).string();
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", path);
    Engine engine;
    std::vector<float> tone(480);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 24) % 2 ? 0.5f : -0.5f;
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("Tone", 48000, 1, tone));
    source->SetLoop(true);
    source->SetMute(mute);
    source->Play();
    engine.Step();
    EXPECT_TRUE(engine.GetService<AudioSystem>().HasDevice());
    EXPECT_EQ(engine.GetService<AudioSystem>().VoiceCount(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    engine.Step();
  }  // the engine closes the device, which finishes the file
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

bool AnyNonZero(const std::vector<uint8_t>& bytes) {
  for (uint8_t b : bytes) {
    if (b != 0) return true;
  }
  return false;
}

TEST(AudioDeviceTest, APlayedClipReachesTheDeviceAndAMutedOneDoesNot) {
  const std::vector<uint8_t> played = PlayToDisk(false);
  ASSERT_FALSE(played.empty()) << "the device wrote nothing";
  EXPECT_TRUE(AnyNonZero(played));

  const std::vector<uint8_t> muted = PlayToDisk(true);
  ASSERT_FALSE(muted.empty()) << "the device ran";
  EXPECT_FALSE(AnyNonZero(muted));
}

TEST(AudioDeviceTest, WithoutADeviceOneWarningThenSilence) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture log;
  Engine engine;
  auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
  source->SetClip(AudioClip::Create("Blip", 1000, 1, std::vector<float>(1000, 0.5f)));
  source->Play();
  engine.RunFrames(3);
  source->Stop();
  source->Play();
  engine.RunFrames(3);
  EXPECT_FALSE(engine.GetService<AudioSystem>().HasDevice());
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(source->IsPlaying()) << "sources go on without a device";
  EXPECT_GT(source->Time(), 0.0f);
}

}  // namespace
