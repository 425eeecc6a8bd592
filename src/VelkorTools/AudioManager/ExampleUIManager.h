#pragma once
// The audio demo screen: its buttons and volume slider drive the audio manager (music on the pool,
// the laser on a positional object in the world, the power-up on the effects pool).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::AudioManager {

class AudioObject;

class ExampleUIManager : public engine::Component {
 public:
  ExampleUIManager();
  static void Describe(engine::TypeBuilder<ExampleUIManager>& type);

  void OnVolumeSliderChange();
  void OnBtnMuteMusic();
  void OnBtnMuteSFX();
  void OnBtnMusic1();
  void OnBtnMusic2();
  void OnBtnPauseMusic1();
  void OnBtnPauseMusic2();
  void OnBtnResumeMusic1();
  void OnBtnResumeMusic2();
  void OnBtnLaser();
  void OnBtnPowerup();

  engine::Ref<AudioObject> spatializedAudioObject;  // plays its own sound, set in the scene
  engine::Ref<engine::Slider> volumeSlider;

 private:
  bool _muteMusic = false;
  bool _muteSFX = false;
};

}  // namespace VelkorTools::AudioManager
