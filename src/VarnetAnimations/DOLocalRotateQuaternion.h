/*
 * Keeps both ends as quaternions, so no angle conversion and no rotate mode is involved; forward
 * runs toward endRotation and backward toward startRotation.
 */
#pragma once
// Tweens its object's local rotation between two quaternions.
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/math/Quaternion.h"

namespace VarnetAnimations {

class DOLocalRotateQuaternion : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOLocalRotateQuaternion>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  engine::Quaternion startRotation{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Quaternion endRotation{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace VarnetAnimations
