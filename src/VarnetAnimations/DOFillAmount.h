#pragma once
// Tweens the fill amount of its object's image.
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/ui/Image.h"

namespace VarnetAnimations {

class DOFillAmount : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOFillAmount>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  float startFillAmount = 0.0f;
  float endFillAmount = 0.0f;

 private:
  engine::Image* Image() { return CachedTarget(image, "image"); }

  engine::Ref<engine::Image> image;  // looked up on first use
};

}  // namespace VarnetAnimations
