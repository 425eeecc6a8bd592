/*
 * Slides a menu body by turning the stored fractions into anchored positions, using the body's
 * current size. Play and the two snaps do this conversion separately, each with the size at the
 * time of its call, so a body resized between them gets different positions from the same
 * fractions.
 */
#include "VelkorTools/Menus/Transitions/Move.h"

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/TransitionBody.h"
#include "VelkorTools/Menus/Transitions/TransitionRoutines.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Menus::Transitions {

void Move::Describe(engine::TypeBuilder<Move>& type) {
  type.Name("VelkorTools.Menus.Transitions.Move").Base<Transition>();
  type.Field("_duration", &Move::_duration).Private().Serialized();
  type.Field("_curve", &Move::_curve).Private().Serialized();
  type.Field("_from", &Move::_from).Private().Serialized();
  type.Field("_to", &Move::_to).Private().Serialized();
}

void Move::Play(Menu& menu, Callback callback) {
  MenuManager* manager = MenuManager::Instance();
  const std::optional<TransitionBody> body = TransitionBody::Find(menu, {.rect = true}, "move");
  if (!manager || !body) {
    CompleteAtOnce(menu, callback);
    return;
  }
  // The size is read once and the routine keeps the resulting positions, so a resize during the
  // move doesn't shift its target. With _from (1, 0) and a body of 800 by 600, the move starts at
  // (800, 0), one full body width from the anchor.
  const engine::Vector2 size = body->rect->Size();
  const engine::Vector2 from = engine::Vector2::Scale(_from, size);
  const engine::Vector2 to = engine::Vector2::Scale(_to, size);
  manager->PlayTransition(menu, TransitionRoutines::Single(TransitionRoutines::AnchoredPosition(
                                                                 body->rect, from, to, 0.0f, _duration, _curve, false),
                                                             std::move(callback)));
}

void Move::SetToFrom(Menu& menu) {
  // A move still running would overwrite the snapped position on its next step, so it is stopped
  // first.
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, {.rect = true}, "move")) {
    body->rect->SetAnchoredPosition(engine::Vector2::Scale(_from, body->rect->Size()));
  }
}

void Move::SetToTo(Menu& menu) {
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, {.rect = true}, "move")) {
    body->rect->SetAnchoredPosition(engine::Vector2::Scale(_to, body->rect->Size()));
  }
}

}  // namespace VelkorTools::Menus::Transitions
