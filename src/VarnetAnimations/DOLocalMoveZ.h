#pragma once
// Tweens the z of its object's local position; x and y are kept.
#include "VarnetAnimations/VarnetAnimation.h"

namespace VarnetAnimations {

class DOLocalMoveZ : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOLocalMoveZ>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  float startZ = 0.0f;
  float endZ = 0.0f;
};

}  // namespace VarnetAnimations
