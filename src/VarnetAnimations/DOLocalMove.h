/*
 * Holds both ends of a move measured in the parent's space; a forward run heads for endPosition
 * and a backward one for startPosition.
 */
#pragma once
// Tweens its object's local position.
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/math/Vector3.h"

namespace VarnetAnimations {

class DOLocalMove : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOLocalMove>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  engine::Vector3 startPosition;
  engine::Vector3 endPosition;
};

}  // namespace VarnetAnimations
