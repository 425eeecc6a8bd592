/*
 * Closes and opens an iris by scaling a hole: 0 is closed, maxScale is open. Both transitions go
 * through ScaleHoleTo, which keeps a single tween in m_currentTween, while Display jumps straight
 * to either end.
 */
#include "Zub/UITransition.h"

#include "VelkorTools/Menus/MenuManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Zub {

UITransition::UITransition() { SetFrameCallbacks(0); }

void UITransition::Describe(engine::TypeBuilder<UITransition>& type) {
  type.Name("Zub.UITransition");
  type.Field("m_image", &UITransition::m_image).Private().Serialized();
  type.Field("unmask", &UITransition::unmask).Private().Serialized();
  type.Field("maxScale", &UITransition::maxScale).Private().Serialized();
  type.Field("duration", &UITransition::duration).Private().Serialized();
  type.Field("ease", &UITransition::ease).Private().Serialized();
}

void UITransition::DOTransitionIn(Callback onComplete) {
  // Switched on before the hole shrinks, so the cover is a raycast target during the whole closing
  // movement.
  if (engine::Image* cover = m_image.Get()) cover->SetRaycastTarget(true);
  ScaleHoleTo(0.0f, std::move(onComplete));
}

void UITransition::DOTransitionOut(Callback onComplete) {
  // The tween can outlast this component, so the callback holds a checked reference instead of a
  // bare this.
  const engine::Ref<UITransition> self(this);
  ScaleHoleTo(maxScale, [self, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    // Tested after the caller's callback, which runs even if the component is gone and may itself
    // destroy it.
    if (!self) return;
    if (engine::Image* cover = self->m_image.Get()) cover->SetRaycastTarget(false);
    VelkorTools::Menus::MenuManager* manager = VelkorTools::Menus::MenuManager::Instance();
    if (!manager) return;
    if (VelkorTools::Menus::Menu* menu = manager->MenuList().TransitionMenu()) menu->Hide(nullptr, nullptr, true);
  });
}

void UITransition::Display(bool display) {
  // A running tween would otherwise overwrite the scale set below.
  m_currentTween.Kill(false);
  if (engine::Transform* hole = unmask.Get()) {
    const float scale = display ? 0.0f : maxScale;
    hole->SetLocalScale({scale, scale, scale});
  }
}

void UITransition::ScaleHoleTo(float scale, Callback onComplete) {
  // Stopping the old movement first keeps two tweens from writing the same scale.
  m_currentTween.Kill(false);
  engine::Transform* hole = unmask.Get();
  if (!hole) {
    // Nothing to animate: the movement is over at once.
    engine::Log::Warning("UITransition: no hole (unmask) is set; the iris can't move", this);
    // The callback still runs, so a caller waiting for the end of the transition is not left
    // hanging.
    if (onComplete) onComplete();
    return;
  }
  m_currentTween = engine::Tweens::Scale(*hole, scale, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

engine::Transform* UITransition::Hole() const { return unmask.Get(); }
engine::Image* UITransition::Cover() const { return m_image.Get(); }

void UITransition::SetCover(engine::Image* image) { m_image = image; }

void UITransition::SetHole(engine::Transform* hole) { unmask = hole; }

}  // namespace Zub
