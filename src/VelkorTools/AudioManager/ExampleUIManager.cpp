/*
 * Turns the demo screen's button and slider events into audio calls. Music and the power-up go
 * through the manager by enum value, which becomes the ID of a sound, while the laser is played
 * straight on its world object. The only state kept between events is the two mute flags.
 */
#include "VelkorTools/AudioManager/ExampleUIManager.h"

#include "VelkorTools/AudioManager/AudioManager.h"
#include "VelkorTools/AudioManager/AudioObject.h"
#include "VelkorTools/AudioManager/DemoSounds.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"

namespace VelkorTools::AudioManager {
namespace {

constexpr float c_dataValue = AudioObject::c_dataValue;

}  // namespace

ExampleUIManager::ExampleUIManager() { SetFrameCallbacks(0); }

// The handlers are registered by name, so a new button handler needs its own line here to be known
// to the registry.
void ExampleUIManager::Describe(engine::TypeBuilder<ExampleUIManager>& type) {
  type.Name("VelkorTools.AudioManager.ExampleUIManager");
  type.Field("spatializedAudioObject", &ExampleUIManager::spatializedAudioObject);
  type.Field("volumeSlider", &ExampleUIManager::volumeSlider);
  type.Field("_muteMusic", &ExampleUIManager::_muteMusic).Private();
  type.Field("_muteSFX", &ExampleUIManager::_muteSFX).Private();
  type.Method("OnVolumeSliderChange", &ExampleUIManager::OnVolumeSliderChange);
  type.Method("OnBtnMuteMusic", &ExampleUIManager::OnBtnMuteMusic);
  type.Method("OnBtnMuteSFX", &ExampleUIManager::OnBtnMuteSFX);
  type.Method("OnBtnMusic1", &ExampleUIManager::OnBtnMusic1);
  type.Method("OnBtnMusic2", &ExampleUIManager::OnBtnMusic2);
  type.Method("OnBtnPauseMusic1", &ExampleUIManager::OnBtnPauseMusic1);
  type.Method("OnBtnPauseMusic2", &ExampleUIManager::OnBtnPauseMusic2);
  type.Method("OnBtnResumeMusic1", &ExampleUIManager::OnBtnResumeMusic1);
  type.Method("OnBtnResumeMusic2", &ExampleUIManager::OnBtnResumeMusic2);
  type.Method("OnBtnLaser", &ExampleUIManager::OnBtnLaser);
  type.Method("OnBtnPowerup", &ExampleUIManager::OnBtnPowerup);
}

void ExampleUIManager::OnVolumeSliderChange() {
  if (const engine::Slider* slider = volumeSlider.Get()) AudioManager::Instance()->ChangeVolume(slider->Value());
}

// The flag is flipped before it is passed on: it starts false, so the first press mutes and the
// second unmutes. It is this screen's own record and does not follow mutes made elsewhere.
void ExampleUIManager::OnBtnMuteMusic() {
  _muteMusic = !_muteMusic;
  AudioManager::Instance()->Mute(Channels::Music, _muteMusic);
}

void ExampleUIManager::OnBtnMuteSFX() {
  _muteSFX = !_muteSFX;
  AudioManager::Instance()->Mute(Channels::SFX, _muteSFX);
}

// Music_1 is looked up as the ID "Music_1", which works only once RegisterTypes has registered the
// enum's names; the volume and pitch come from the data.
void ExampleUIManager::OnBtnMusic1() { AudioManager::Instance()->Play(Music::Music_1, c_dataValue, c_dataValue); }
void ExampleUIManager::OnBtnMusic2() { AudioManager::Instance()->Play(Music::Music_2, c_dataValue, c_dataValue); }
void ExampleUIManager::OnBtnPauseMusic1() { AudioManager::Instance()->Pause(Music::Music_1); }
void ExampleUIManager::OnBtnPauseMusic2() { AudioManager::Instance()->Pause(Music::Music_2); }
// Reaches the object that last played the song. A song never played only logs a warning.
void ExampleUIManager::OnBtnResumeMusic1() { AudioManager::Instance()->Resume(Music::Music_1); }
void ExampleUIManager::OnBtnResumeMusic2() { AudioManager::Instance()->Resume(Music::Music_2); }

// Plays whatever data the object holds, so the sound is chosen in the scene and not by SFX::Laser.
// Without data, the object logs an error.
void ExampleUIManager::OnBtnLaser() {
  if (AudioObject* object = spatializedAudioObject.Get()) object->Play(c_dataValue, c_dataValue);
}

void ExampleUIManager::OnBtnPowerup() { AudioManager::Instance()->Play(SFX::PowerUp, c_dataValue, c_dataValue); }

}  // namespace VelkorTools::AudioManager
