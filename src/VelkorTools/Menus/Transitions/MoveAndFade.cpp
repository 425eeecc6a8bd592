/*
 * Runs a fade and a slide of the same menu body side by side. Play builds an Alpha track and an
 * AnchoredPosition track from one set of properties and joins them in a Double routine, which
 * calls the callback once, after the later track. The snaps stop that routine and write both
 * values together, ignoring delays and curves.
 */
#include "VelkorTools/Menus/Transitions/MoveAndFade.h"

#include <algorithm>

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/TransitionBody.h"
#include "VelkorTools/Menus/Transitions/TransitionRoutines.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Menus::Transitions {

namespace {
// Shared by Play and both snaps, so the three agree on when a body is usable. With either part
// missing, neither the fade nor the move is applied.
constexpr TransitionBody::Needs c_needs{.rect = true, .group = true};
}  // namespace

void MoveAndFade::MoveFadeProperties::Describe(engine::TypeBuilder<MoveFadeProperties>& type) {
  type.Name("VelkorTools.Menus.Transitions.MoveAndFade+MoveFadeProperties");
  type.Field("FromAlpha", &MoveFadeProperties::FromAlpha).Serialized();
  type.Field("ToAlpha", &MoveFadeProperties::ToAlpha).Serialized();
  type.Field("FadeDelay", &MoveFadeProperties::FadeDelay).Serialized();
  type.Field("FadeDuration", &MoveFadeProperties::FadeDuration).Serialized();
  type.Field("FadeCurve", &MoveFadeProperties::FadeCurve).Serialized();
  type.Field("MoveDelay", &MoveFadeProperties::MoveDelay).Serialized();
  type.Field("MoveDuration", &MoveFadeProperties::MoveDuration).Serialized();
  type.Field("MoveCurve", &MoveFadeProperties::MoveCurve).Serialized();
  type.Field("FromPosition", &MoveFadeProperties::FromPosition).Serialized();
  type.Field("ToPosition", &MoveFadeProperties::ToPosition).Serialized();
}

// Each track ends at its delay plus its duration, and the later end wins: a fade of 0.1 + 0.25 and
// a move of 0 + 0.5 give max(0.35, 0.5) = 0.5 seconds. Double works out the same maximum from its
// tracks without calling this, so the two must stay in step.
float MoveAndFade::MoveFadeProperties::TotalDuration() const {
  return std::max(FadeDelay + FadeDuration, MoveDelay + MoveDuration);
}

void MoveAndFade::Describe(engine::TypeBuilder<MoveAndFade>& type) {
  type.Name("VelkorTools.Menus.Transitions.MoveAndFade").Base<Transition>();
  type.Field("_moveFadeProperties", &MoveAndFade::_moveFadeProperties).Private().Serialized();
}

void MoveAndFade::Play(Menu& menu, Callback callback) {
  MenuManager* manager = MenuManager::Instance();
  const std::optional<TransitionBody> body = TransitionBody::Find(menu, c_needs, "move-and-fade");
  if (!manager || !body) {
    CompleteAtOnce(menu, callback);
    return;
  }
  // The reference is only used while the tracks are built. They copy the numbers and curves, so
  // later changes to the properties don't reach a running routine.
  const MoveFadeProperties& p = _moveFadeProperties;
  const engine::Vector2 size = body->rect->Size();
  // The final `true` for the position track also sets the depth to 0 on each write, unlike Move,
  // which passes false.
  manager->PlayTransition(
      menu, TransitionRoutines::Double(
                TransitionRoutines::Alpha(body->group, p.FromAlpha, p.ToAlpha, p.FadeDelay, p.FadeDuration, p.FadeCurve),
                TransitionRoutines::AnchoredPosition(body->rect, engine::Vector2::Scale(p.FromPosition, size),
                                                     engine::Vector2::Scale(p.ToPosition, size), p.MoveDelay,
                                                     p.MoveDuration, p.MoveCurve, true),
                std::move(callback)));
}

void MoveAndFade::SetToFrom(Menu& menu) {
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, c_needs, "move-and-fade")) {
    body->rect->SetAnchoredPosition(engine::Vector2::Scale(_moveFadeProperties.FromPosition, body->rect->Size()));
    body->group->SetAlpha(_moveFadeProperties.FromAlpha);
  }
}

void MoveAndFade::SetToTo(Menu& menu) {
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, c_needs, "move-and-fade")) {
    body->rect->SetAnchoredPosition(engine::Vector2::Scale(_moveFadeProperties.ToPosition, body->rect->Size()));
    body->group->SetAlpha(_moveFadeProperties.ToAlpha);
  }
}

}  // namespace VelkorTools::Menus::Transitions
