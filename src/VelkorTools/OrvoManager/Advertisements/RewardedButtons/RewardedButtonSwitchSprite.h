#pragma once
// RewardedButtonSwitchSprite: a rewarded button that swaps its sprite and clickability with the video's
// availability, turns its image in steps while no video is available, and can count down a fill.
#include <string>

#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/RewardedButton.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons {

class RewardedButtonSwitchSprite : public RewardedButton {
 public:
  enum class RotationDirections : int32_t { Right = 0, Left = 1 };

  static void Describe(engine::TypeBuilder<RewardedButtonSwitchSprite>& type);

  // Shows the countdown image.
  void ShowProgression();
  // Shows the countdown and empties its fill from 1 to 0 over _duration seconds (a running countdown
  // is replaced).
  void StartProgression(float _duration);

  // The angle the stepped turn shows for the tween's value: whole steps, rounded down.
  static float SteppedAngle(float value, int steps);

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  std::string spriteVideoAvailable;
  std::string spriteVideoNotAvailable;
  bool rotateVideoNotAvailable = false;
  float rotateSpeed = 1.0f;  // seconds per full turn
  int32_t rotateStep = 8;    // positions in a turn
  RotationDirections rotationDirection = RotationDirections::Right;
  engine::Ref<engine::Image> imageProgression;
  bool autoProgression = false;
  float autoProgressionDuration = 3.0f;  // seconds
  bool showProgression = false;

  const engine::Tween& RotateTweener() const { return rotateTweener; }
  const engine::Tween& ProgressionTween() const { return progressionTween; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRewardedVideoAvailable() override;
  void OnRewardedVideoNotAvailable() override;

 private:
  void StartSteppedTurn();
  void StopTurn();

  engine::Tween rotateTweener;
  engine::Tween progressionTween;
};

}  // namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons
