// Sources on the virtual clock: play, pause, resume, stop, loop, pitch and the end of a clip follow the
// unscaled clock frame by frame; clips load once by name; spatial sources fade and lean from the listener.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FileSystem.h"
#include "tests/engine/audio/WavBytes.h"

using namespace engine;

namespace {

// Steps audio sources through engine frames of a tenth of a second and compares their state and
// position with hand-computed values. The shared clip lasts one second, so a frame moves the
// position by 0.1 times the pitch, and ten frames at pitch 1 reach the end. Gains are asked for
// directly from a source and a listener, without mixing sound. The loading test leaves the clock
// alone and works on files in a temporary content folder.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    EngineSettings settings;
    settings.frameSeconds = 0.1;  // ten frames a second keeps the arithmetic readable
    m_engine = std::make_unique<Engine>(settings);
    m_engine->GetService<AudioSystem>().SetOutputEnabled(false);
    // One second at 100 frames per second.
    m_clip = AudioClip::Create("Tone", 100, 1, std::vector<float>(100, 0.5f));
    m_source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    m_source->SetClip(m_clip);
  }

  void Frames(int n) { m_engine->RunFrames(n); }

  // Declared first so that it is destroyed last, after the clip reference is released. The source
  // pointer is not owned here.
  std::unique_ptr<Engine> m_engine;
  std::shared_ptr<const AudioClip> m_clip;
  AudioSource* m_source = nullptr;
};

// Three frames give 0.3, the five paused frames add nothing, and six more give 0.9. The next frame
// reaches 1.0, which ends the clip and puts the position back to zero.
TEST_F(AudioSourceTest, PlayPauseResumeAndTheEndFollowTheUnscaledClock) {
  m_source->Play();
  Frames(3);
  EXPECT_TRUE(m_source->IsPlaying());
  EXPECT_NEAR(m_source->Time(), 0.3f, 1e-4f);

  m_source->Pause();
  EXPECT_FALSE(m_source->IsPlaying());
  EXPECT_TRUE(m_source->IsPaused());
  Frames(5);
  EXPECT_NEAR(m_source->Time(), 0.3f, 1e-4f);

  // Play on a paused source goes on from the pause, like UnPause; a stopped game clock changes nothing.
  Time::SetTimeScale(0.0f);
  m_source->Play();
  Frames(6);
  EXPECT_NEAR(m_source->Time(), 0.9f, 1e-4f);
  EXPECT_TRUE(m_source->IsPlaying());
  Frames(1);
  EXPECT_FALSE(m_source->IsPlaying()) << "the clip ended after one second of play";
  EXPECT_FLOAT_EQ(m_source->Time(), 0.0f);

  m_source->UnPause();  // nothing to resume
  EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopAndPitchSetTheRateAndWhatHappensAtTheEnd) {
  struct Case {
    float pitch;
    bool loop;
    int frames;
    bool playing;
    float time;
  };
  // Two frames short of nothing, pitch 2 gives 0.8 after four frames and ends on the fifth.
  // Looping wraps the position: 1.3 becomes 0.3, and backwards 1.0 - 1.2 = -0.2 becomes 0.8.
  // Negative pitch starts from the clip's end, so three frames leave 0.7. Pitch 0 keeps playing
  // without moving.
  const std::vector<Case> cases = {
      {2.0f, false, 4, true, 0.8f},  {2.0f, false, 5, false, 0.0f}, {1.0f, true, 13, true, 0.3f},
      {-1.0f, false, 3, true, 0.7f}, {-1.0f, true, 12, true, 0.8f}, {0.0f, false, 50, true, 0.0f},
      {5.0f, false, 2, true, 0.6f},  // clamped to 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + (c.loop ? " loop" : ""));
    // Several cases end while still playing, so stopping first keeps their position out of the
    // next one.
    m_source->Stop();
    m_source->SetPitch(c.pitch);
    m_source->SetLoop(c.loop);
    m_source->Play();
    Frames(c.frames);
    EXPECT_EQ(m_source->IsPlaying(), c.playing);
    EXPECT_NEAR(m_source->Time(), c.time, 1e-4f);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeDisablingANewClipAndNoClip) {
  SceneObject* object = SceneObject::Create("Ambience");
  // Deactivated before the source is added, so that enabling it later finds a clip already set.
  object->SetActive(false);
  auto* ambience = object->AddComponent<AudioSource>();
  ambience->SetClip(m_clip);
  EXPECT_TRUE(ambience->PlayOnAwake());
  object->SetActive(true);
  EXPECT_TRUE(ambience->IsPlaying()) << "plays when enabled";
  Frames(2);
  object->SetActive(false);
  EXPECT_FALSE(ambience->IsPlaying());
  ambience->Play();
  EXPECT_FALSE(ambience->IsPlaying()) << "an inactive source can't play";

  m_source->Play();
  Frames(2);
  // Checked before another frame runs, so it is the clip change that stops the source and not the
  // end of this short clip.
  m_source->SetClip(AudioClip::Create("Other", 100, 1, std::vector<float>(10, 0.1f)));
  EXPECT_FALSE(m_source->IsPlaying()) << "a new clip stops the source";
  m_source->SetClip(nullptr);
  m_source->Play();
  EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, SpatialSourcesFadeAndLeanWithTheirPlaceFromTheListener) {
  SceneObject* listenerObject = SceneObject::Create("Listener");
  Transform* listener = &listenerObject->GetTransform();
  m_source->GetTransform().SetPosition({4, 0, 0});  // four units to the listener's right
  struct Case {
    float blend;
    bool mute;
    const Transform* listener;
    float left;
    float right;
  };
  // Fully spatial at distance 4, the volume falls to 0.8 / 4 = 0.2 and leans wholly to the right.
  // At blend 0.5 the fade is halfway between 1 and 0.25, so the right side gets 0.8 * 0.625 = 0.5,
  // and half the lean cuts the left to 0.25. Without a listener even a spatial source keeps its
  // plain volume.
  const std::vector<Case> cases = {
      {0.0f, false, listener, 0.8f, 0.8f},   {1.0f, false, listener, 0.0f, 0.2f},
      {0.5f, false, listener, 0.25f, 0.5f},  {1.0f, false, nullptr, 0.8f, 0.8f},
      {1.0f, true, listener, 0.0f, 0.0f},
  };
  m_source->SetVolume(0.8f);
  for (const Case& c : cases) {
    SCOPED_TRACE("blend " + std::to_string(c.blend));
    m_source->SetSpatialBlend(c.blend);
    m_source->SetMute(c.mute);
    const StereoGain gain = AudioSystem::GainOf(*m_source, c.listener);
    EXPECT_NEAR(gain.left, c.left, 1e-5f);
    EXPECT_NEAR(gain.right, c.right, 1e-5f);
  }
  // Close in, the sound is at full volume and straight ahead it is centred.
  m_source->SetMute(false);
  // The last case left the blend at 1, so this is still fully spatial. At distance 0.5 the gain
  // stays at the set volume instead of rising to 0.8 / 0.5 = 1.6.
  m_source->GetTransform().SetPosition({0, 0, 0.5f});
  const StereoGain near = AudioSystem::GainOf(*m_source, listener);
  EXPECT_NEAR(near.left, 0.8f, 1e-5f);
  EXPECT_NEAR(near.right, 0.8f, 1e-5f);
}

TEST_F(AudioSourceTest, ClipsLoadOnceByNameAndDamagedFilesAreNone) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qel-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Sounds");
  const std::vector<uint8_t> good = wav_test::Mono16({0.0f, 0.5f, -0.5f}, 22050);
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // clip is loaded.
  std::ofstream(folder / "Sounds/Beep.wav", std::ios::binary).write(reinterpret_cast<const char*>(good.data()), good.size());
  std::ofstream(folder / "Sounds/Broken.wav", std::ios::binary) << "RIFF....WAVEjunk";
  FileSystem::SetContentFolder(folder.string());

  LogCapture log;
  const std::shared_ptr<const AudioClip> beep = AudioClip::Load("Sounds/Beep");
  ASSERT_NE(beep, nullptr);
  // The same pointer comes back, which shows that the samples are shared and not read into a
  // second clip.
  EXPECT_EQ(beep, AudioClip::Load("Sounds/Beep"));
  EXPECT_EQ(beep->Frequency(), 22050);
  EXPECT_EQ(beep->Frames(), 3);
  // Converting to 16 bits cuts 16383.5 down to 16383, so the sample returns slightly under 0.5 and
  // needs the tolerance.
  EXPECT_NEAR(beep->Sample(1, 0), 0.5f, 1e-4f);
  EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 0) << "a missing sound is none, silently";
  EXPECT_EQ(AudioClip::Load("Sounds/Broken"), nullptr);
  // The second attempt must not log again, so the count below stays at one.
  EXPECT_EQ(AudioClip::Load("Sounds/Broken"), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "Sounds/Broken"));

  // The content folder is a static setting that outlives this test, so it is reset before the
  // folder is deleted.
  FileSystem::SetContentFolder("");
  std::filesystem::remove_all(folder);
}

}  // namespace
