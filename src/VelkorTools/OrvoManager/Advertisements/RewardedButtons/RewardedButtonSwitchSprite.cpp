/*
 * Adds the visible side to RewardedButton: the base calls the two availability methods, which set
 * the sprite, the clickability and the image's rotation. The stepped turn and the fill countdown
 * run apart, each with its own tween handle, and each kills its previous tween before starting a
 * new one. The countdown follows the component's enabling and explicit calls, not the video's
 * availability.
 */
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/RewardedButtonSwitchSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"

namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons {

void RewardedButtonSwitchSprite::Describe(engine::TypeBuilder<RewardedButtonSwitchSprite>& type) {
  type.Name("VelkorTools.OrvoManager.Advertisements.RewardedButtons.RewardedButtonSwitchSprite").Base<RewardedButton>();
  type.Enum<RotationDirections>("RotationDirections", {{"Right", 0}, {"Left", 1}});
  type.Field("button", &RewardedButtonSwitchSprite::button).Private().Serialized();
  type.Field("image", &RewardedButtonSwitchSprite::image).Private().Serialized();
  type.Field("spriteVideoAvailable", &RewardedButtonSwitchSprite::spriteVideoAvailable).Private().Serialized();
  type.Field("spriteVideoNotAvailable", &RewardedButtonSwitchSprite::spriteVideoNotAvailable).Private().Serialized();
  type.Field("rotateVideoNotAvailable", &RewardedButtonSwitchSprite::rotateVideoNotAvailable).Private().Serialized();
  type.Field("rotateSpeed", &RewardedButtonSwitchSprite::rotateSpeed).Private().Serialized();
  type.Field("rotateStep", &RewardedButtonSwitchSprite::rotateStep).Private().Serialized();
  type.Field("rotationDirection", &RewardedButtonSwitchSprite::rotationDirection).Private().Serialized();
  type.Field("imageProgression", &RewardedButtonSwitchSprite::imageProgression).Private().Serialized();
  type.Field("autoProgression", &RewardedButtonSwitchSprite::autoProgression).Private().Serialized();
  type.Field("autoProgressionDuration", &RewardedButtonSwitchSprite::autoProgressionDuration).Private().Serialized();
  type.Field("showProgression", &RewardedButtonSwitchSprite::showProgression).Private().Serialized();
  type.Method("ShowProgression", &RewardedButtonSwitchSprite::ShowProgression);
  type.Method("StartProgression", &RewardedButtonSwitchSprite::StartProgression).Params({"_duration"});
}

void RewardedButtonSwitchSprite::OnEnable() {
  RewardedButton::OnEnable();
  // An enable without showProgression hides the countdown image, but autoProgression shows it
  // again just below, because StartProgression calls ShowProgression.
  if (!showProgression) {
    if (engine::Image* progression = imageProgression.Get()) progression->GetSceneObject().SetActive(false);
  }
  if (autoProgression) StartProgression(autoProgressionDuration);
}

void RewardedButtonSwitchSprite::OnDisable() {
  RewardedButton::OnDisable();
  // The flag is cleared for the next enable, so a serialized true holds only until the first
  // disable; after that the image needs ShowProgression or a countdown to appear.
  showProgression = false;
  if (progressionTween.IsActive()) progressionTween.Kill();
}

void RewardedButtonSwitchSprite::ShowProgression() {
  showProgression = true;
  if (engine::Image* progression = imageProgression.Get()) progression->GetSceneObject().SetActive(true);
}

void RewardedButtonSwitchSprite::StartProgression(float _duration) {
  ShowProgression();
  // Two countdowns would write the same fill amount in turn, so the old one ends before the new
  // one starts.
  if (progressionTween.IsActive()) progressionTween.Kill();
  engine::Image* progression = imageProgression.Get();
  if (!progression) return;
  progression->SetFillAmount(1.0f);
  const engine::Ref<engine::Image> fill(progression);
  // The fill falls evenly: with a _duration of 3 seconds it stands at about 0.67 after one second
  // and at 0 after three.
  progressionTween = engine::Tweens::Float(1.0f, 0.0f, _duration, [fill](float value) {
                       if (engine::Image* target = fill.Get()) target->SetFillAmount(value);
                     }, progression)
                         .SetEase(engine::Ease::Linear);
}

void RewardedButtonSwitchSprite::OnRewardedVideoAvailable() {
  if (engine::Image* shown = image.Get()) shown->SetSprite(spriteVideoAvailable);
  if (engine::Button* clickable = button.Get()) clickable->SetInteractable(true);
  // The turn has to stop before the rotation is reset, since a tween still running would tilt the
  // image again at its next update.
  StopTurn();
  if (engine::Image* shown = image.Get()) shown->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

void RewardedButtonSwitchSprite::OnRewardedVideoNotAvailable() {
  if (engine::Image* shown = image.Get()) shown->SetSprite(spriteVideoNotAvailable);
  if (engine::Button* clickable = button.Get()) clickable->SetInteractable(false);
  if (rotateVideoNotAvailable) StartSteppedTurn();
}

// With 8 steps each step is 45 degrees, so a value of 100 gives 2 whole steps and shows 90.
// Rounding is toward minus infinity, not toward zero: on a left turn, -100 gives -3 steps and
// shows -135. A count of 0 or less is taken as 1, which makes the step a full 360 degrees.
float RewardedButtonSwitchSprite::SteppedAngle(float value, int steps) {
  // At least one position: no step count divides the turn by zero.
  const float step = 360.0f / static_cast<float>(std::max(1, steps));
  return step * std::floor(value / step);
}

void RewardedButtonSwitchSprite::StartSteppedTurn() {
  StopTurn();
  engine::Image* shown = image.Get();
  if (!shown) return;
  const float end = rotationDirection == RotationDirections::Left ? -360.0f : 360.0f;
  const engine::Ref<engine::Image> target(shown);
  // Copied into the tween's callback, so a changed rotateStep takes effect only when the turn is
  // started again.
  const int steps = rotateStep;
  // Despite its name, rotateSpeed is passed as the duration, so a larger value turns more slowly:
  // 2 with 8 steps holds each position for a quarter of a second.
  rotateTweener = engine::Tweens::Float(0.0f, end, rotateSpeed, [target, steps](float value) {
                    if (engine::Image* turned = target.Get()) {
                      turned->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, SteppedAngle(value, steps)));
                    }
                  }, shown)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Incremental);
}

// StartSteppedTurn calls this first, so a repeated not-available event restarts the turn from 0
// instead of adding a second tween. The image keeps the angle it had reached.
void RewardedButtonSwitchSprite::StopTurn() {
  if (rotateTweener.IsActive()) rotateTweener.Kill();
  rotateTweener = engine::Tween();
}

}  // namespace VelkorTools::OrvoManager::Advertisements::RewardedButtons
