#pragma once
// Tweens the x of its object's local position; y and z are kept.
#include "VarnetAnimations/VarnetAnimation.h"

namespace VarnetAnimations {

class DOLocalMoveX : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOLocalMoveX>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  float startX = 0.0f;
  float endX = 0.0f;
};

}  // namespace VarnetAnimations
