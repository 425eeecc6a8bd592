#pragma once
// Tweens its object's world rotation between two sets of Euler angles (degrees).
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace VarnetAnimations {

class DORotate : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DORotate>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  engine::Vector3 startRotation;
  engine::Vector3 endRotation;
  engine::RotateMode rotateMode = engine::RotateMode::Fast;  // how the rotation turns
};

}  // namespace VarnetAnimations
