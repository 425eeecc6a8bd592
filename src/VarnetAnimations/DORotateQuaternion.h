/*
 * Keeps both ends as world-space quaternions, so neither angle conversion nor a rotate mode is
 * needed; forward runs toward endRotation and backward toward startRotation.
 */
#pragma once
// Tweens its object's world rotation between two quaternions.
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/math/Quaternion.h"

namespace VarnetAnimations {

class DORotateQuaternion : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DORotateQuaternion>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  engine::Quaternion startRotation{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Quaternion endRotation{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace VarnetAnimations
