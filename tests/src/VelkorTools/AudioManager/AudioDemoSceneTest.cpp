// The audio demo scene as it ships: its buttons and slider drive the manager, the sounds load from the
// content folder, and muting music twice restores it.
#include <gtest/gtest.h>

#include <string>

#include "VelkorTools/AudioManager/AudioManager.h"
#include "VelkorTools/AudioManager/ExampleUIManager.h"
#include "VelkorTools/AudioManager/RegisterTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Slider.h"

namespace {

using VelkorTools::AudioManager::AudioManager;
using VelkorTools::AudioManager::AudioObject;

// SetUp loads the shipped demo scene and takes the manager the scene itself contains; the tests
// then press buttons and move the slider by object name. Renaming an object in the scene therefore
// breaks them, as does changing its pool sizes or volumes. Playing moves a pool's object to the
// back, so the place of a source in its pool depends on what has been pressed before.
class AudioDemoSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager is reached through static state, which would otherwise carry over from an
    // earlier test in the same process.
    AudioManager::ResetStaticStateForTests();
    engine::RegisterCoreTypes();
    engine::RegisterCameraTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    VelkorTools::AudioManager::RegisterTypes();
    // Sources keep their playing state and position without a sound device, so the tests also run
    // on machines that have none.
    m_engine.GetService<engine::AudioSystem>().SetOutputEnabled(false);
    std::string error;
    ASSERT_NE(engine::SceneLoader::Get().LoadNow("Scenes/Demos/Audio", 7, error), nullptr) << error;
    m_engine.RunFrames(1);
    // This asks for an existing manager without making one, so null means that the scene brought
    // none along.
    m_manager = AudioManager::InstanceIfAlive();
    ASSERT_NE(m_manager, nullptr);
  }
  void TearDown() override { AudioManager::ResetStaticStateForTests(); }

  void Press(const std::string& button) {
    engine::SceneObject* object = engine::SceneObject::Find(button);
    // A failed assertion in a helper returns from the helper alone; the calling test goes on.
    ASSERT_NE(object, nullptr) << button;
    object->GetComponent<engine::Button>()->Press();
  }
  // Pool 1 is the music channel. The index is the current place in the rotation, not the order of
  // creation: after one play the sounding source is at 1, after two plays the older one is at 0.
  engine::AudioSource* MusicSource(size_t k) const { return m_manager->Pools().at(1).audioObjects.at(k)->Source(); }

  engine::Engine m_engine;
  AudioManager* m_manager = nullptr;
};

TEST_F(AudioDemoSceneTest, TheSceneSetsTheVolumeAndBuildsBothPools) {
  EXPECT_FLOAT_EQ(m_manager->globalVolume, 0.8f);
  ASSERT_EQ(m_manager->Pools().size(), 2u);
  EXPECT_EQ(m_manager->Pools()[0].audioObjects.size(), 8u);
  EXPECT_EQ(m_manager->Pools()[1].audioObjects.size(), 2u);
  for (const char* id : {"Laser", "PowerUp", "Music_1", "Music_2"}) {
    SCOPED_TRACE(id);
    const auto* data = m_manager->FindAudioData(id);
    ASSERT_NE(data, nullptr);
    const std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::Load(data->audioClip);
    ASSERT_NE(clip, nullptr) << "the sound file is in content/";
    EXPECT_GT(clip->Length(), 0.2f);
  }
}

TEST_F(AudioDemoSceneTest, MusicButtonsPlayPauseResumeAndMute) {
  Press("Music1Button");
  Press("Music2Button");
  // Fetched after both presses, when the rotation has come round. The pointers stay with their
  // sources whatever the order does later.
  engine::AudioSource* first = MusicSource(0);
  engine::AudioSource* second = MusicSource(1);
  ASSERT_TRUE(first->IsPlaying());
  ASSERT_TRUE(second->IsPlaying());
  EXPECT_EQ(first->Clip()->Name(), "Sounds/Music_1");
  // The sound's own 0.6 times the scene's global 0.8 gives 0.48.
  EXPECT_NEAR(first->Volume(), 0.6f * 0.8f, 1e-6f);
  EXPECT_TRUE(first->Loop());

  Press("Pause1Button");
  EXPECT_TRUE(first->IsPaused());
  EXPECT_TRUE(second->IsPlaying());
  Press("Resume1Button");
  EXPECT_TRUE(first->IsPlaying());

  Press("MutemusicButton");
  EXPECT_TRUE(first->Mute());
  EXPECT_TRUE(second->Mute());
  // The button toggles: the same press that muted both sources now lifts the mute.
  Press("MutemusicButton");
  EXPECT_FALSE(first->Mute()) << "muting twice restores the music";
  EXPECT_FALSE(second->Mute());
}

TEST_F(AudioDemoSceneTest, TheSliderSetsTheVolumeAndEffectsPlayOnTheirPoolAndInTheWorld) {
  Press("Music1Button");
  engine::SceneObject::Find("VolumeSlider")->GetComponent<engine::Slider>()->SetValue(0.5f);
  EXPECT_FLOAT_EQ(m_manager->globalVolume, 0.5f);
  // 0.6 times the new global 0.5 gives 0.3, without the music being started again.
  EXPECT_NEAR(MusicSource(1)->Volume(), 0.3f, 1e-6f) << "the music playing (the pool's back) follows";

  engine::LogCapture log;
  Press("LaserButton");
  AudioObject* speaker = engine::SceneObject::Find("SpatializedAudio")->GetComponent<AudioObject>();
  ASSERT_TRUE(speaker->Source()->IsPlaying());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0) << "the laser plays on its own object, not a pool";
  // Heard from the camera: off to the right and further than a unit away.
  const engine::StereoGain gain =
      engine::AudioSystem::GainOf(*speaker->Source(), &engine::Camera::Main()->GetTransform());
  EXPECT_LT(gain.left, gain.right);
  // The louder side is still below the source's own volume, so distance has weakened it as well as
  // direction.
  EXPECT_LT(gain.right, speaker->Source()->Volume());

  Press("Power-upButton");
  Press("MuteSFXButton");
  bool powerUpPlaying = false;
  for (const auto& ref : m_manager->Pools()[0].audioObjects) {
    // Muting silences a source without stopping it, so the power-up can be found playing while its
    // mute flag is set.
    if (ref->Source()->IsPlaying() && ref->Source()->Clip()->Name() == "Sounds/PowerUp") powerUpPlaying = true;
    EXPECT_TRUE(ref->Source()->Mute());
  }
  EXPECT_TRUE(powerUpPlaying);
  EXPECT_TRUE(speaker->Source()->Mute()) << "the world speaker joined the effects channel";
  // The effects button leaves the music channel alone.
  EXPECT_FALSE(MusicSource(1)->Mute());
}

}  // namespace
