/*
 * Holds both ends of a move in world space; a forward run heads for endPosition and a backward one
 * for startPosition.
 */
#pragma once
// Tweens its object's world position.
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/math/Vector3.h"

namespace VarnetAnimations {

class DOMove : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOMove>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  engine::Vector3 startPosition;
  engine::Vector3 endPosition;
};

}  // namespace VarnetAnimations
