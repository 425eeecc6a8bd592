#pragma once
// Tweens the alpha of its object's canvas group. Display shows or hides at once or with a fade of its own
// that leaves the component's tween alone (two such fades can run side by side).
#include "VarnetAnimations/VarnetAnimation.h"
#include "engine/ui/CanvasGroup.h"

namespace VarnetAnimations {

class DOFade : public VarnetAnimation {
 public:
  static void Describe(engine::TypeBuilder<DOFade>& type);

  engine::Tween Varnet(bool forward) override;
  void SetToStartValue(bool forward) override;

  // The canvas group on this object, looked up on first use.
  engine::CanvasGroup* CanvasGroup() { return CachedTarget(canvasGroup, "canvas group"); }
  // Toward endAlpha (shown) or startAlpha: with a fade, a new tween with the library's default ease and no
  // loops; without, the alpha set at once and no tween.
  engine::Tween Display(bool value, bool withFade);
  // The group's interactable and raycast-blocking flags; nothing before the group has been looked up.
  void UpdateCanvasGroup(bool value);

  float startAlpha = 0.0f;
  float endAlpha = 0.0f;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup;  // looked up on first use
};

}  // namespace VarnetAnimations
