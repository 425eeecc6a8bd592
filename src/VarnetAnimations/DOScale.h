/*
 * Holds both ends of a resize, one factor per axis; a forward run heads for endScale and a
 * backward one for startScale.
 */
#pragma once
// Tweens its object's local scale.
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/math/Vector3.h"

namespace VarnetAnimations {

class DOScale : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOScale>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  engine::Vector3 startScale;
  engine::Vector3 endScale;
};

}  // namespace VarnetAnimations
