#pragma once
// Tweens the y of its object's local position; x and z are kept.
#include "VarnetAnimations/VarnetAnimation.h"

namespace VarnetAnimations {

class DOLocalMoveY : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOLocalMoveY>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  float startY = 0.0f;
  float endY = 0.0f;
};

}  // namespace VarnetAnimations
