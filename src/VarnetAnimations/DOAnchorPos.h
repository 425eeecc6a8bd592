#pragma once
// Tweens the anchored position of its object's rectangle (no snapping).
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace VarnetAnimations {

class DOAnchorPos : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOAnchorPos>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  engine::Vector2 startPosition;
  engine::Vector2 endPosition;

 private:
  engine::RectTransform* RectTransform() { return CachedTarget(rectTransform, "rect transform"); }

  engine::Ref<engine::RectTransform> rectTransform;  // looked up on first use
};

}  // namespace VarnetAnimations
