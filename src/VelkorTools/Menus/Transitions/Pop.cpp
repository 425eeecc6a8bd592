/*
 * Combines a fade of the body's canvas group with a scaling of its transform. Play turns one set
 * of properties into an Alpha track and a LocalScale track, and a Double routine advances both
 * from a common start time. SetToFrom and SetToTo bypass the tracks: they stop the running routine
 * and write scale and alpha directly.
 */
#include "VelkorTools/Menus/Transitions/Pop.h"

#include <algorithm>

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/TransitionBody.h"
#include "VelkorTools/Menus/Transitions/TransitionRoutines.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace VelkorTools::Menus::Transitions {

namespace {
// No rectangle is asked for, because scaling works on the transform, which Find fills in for any
// menu that has a body.
constexpr TransitionBody::Needs c_needs{.rect = false, .group = true};
}  // namespace

void Pop::PopProperties::Describe(engine::TypeBuilder<PopProperties>& type) {
  type.Name("VelkorTools.Menus.Transitions.Pop+PopProperties");
  type.Field("FromAlpha", &PopProperties::FromAlpha).Serialized();
  type.Field("ToAlpha", &PopProperties::ToAlpha).Serialized();
  type.Field("FadeDelay", &PopProperties::FadeDelay).Serialized();
  type.Field("FadeDuration", &PopProperties::FadeDuration).Serialized();
  type.Field("FadeCurve", &PopProperties::FadeCurve).Serialized();
  type.Field("ScaleDelay", &PopProperties::ScaleDelay).Serialized();
  type.Field("ScaleDuration", &PopProperties::ScaleDuration).Serialized();
  type.Field("ScaleCurve", &PopProperties::ScaleCurve).Serialized();
  type.Field("FromScale", &PopProperties::FromScale).Serialized();
  type.Field("ToScale", &PopProperties::ToScale).Serialized();
}

// Takes the later of the two track ends: a fade of 0 + 0.25 and a scale of 0.1 + 0.3 give
// max(0.25, 0.4) = 0.4 seconds.
float Pop::PopProperties::TotalDuration() const {
  return std::max(FadeDelay + FadeDuration, ScaleDelay + ScaleDuration);
}

void Pop::Describe(engine::TypeBuilder<Pop>& type) {
  type.Name("VelkorTools.Menus.Transitions.Pop").Base<Transition>();
  type.Field("_popProperties", &Pop::_popProperties).Private().Serialized();
}

void Pop::Play(Menu& menu, Callback callback) {
  MenuManager* manager = MenuManager::Instance();
  const std::optional<TransitionBody> body = TransitionBody::Find(menu, c_needs, "pop");
  if (!manager || !body) {
    CompleteAtOnce(menu, callback);
    return;
  }
  const PopProperties& p = _popProperties;
  // Both start values are applied as the routine starts, before any delay. With a ScaleDelay of
  // 0.1 the body therefore sits at FromScale for that time while the fade may already be under
  // way.
  manager->PlayTransition(
      menu, TransitionRoutines::Double(
                TransitionRoutines::Alpha(body->group, p.FromAlpha, p.ToAlpha, p.FadeDelay, p.FadeDuration, p.FadeCurve),
                TransitionRoutines::LocalScale(body->transform, p.FromScale, p.ToScale, p.ScaleDelay, p.ScaleDuration,
                                               p.ScaleCurve),
                std::move(callback)));
}

void Pop::SetToFrom(Menu& menu) {
  // Needed before the writes below, since a running routine would replace both values on its next
  // step.
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, c_needs, "pop")) {
    body->transform->SetLocalScale(_popProperties.FromScale);
    body->group->SetAlpha(_popProperties.FromAlpha);
  }
}

void Pop::SetToTo(Menu& menu) {
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, c_needs, "pop")) {
    body->transform->SetLocalScale(_popProperties.ToScale);
    body->group->SetAlpha(_popProperties.ToAlpha);
  }
}

}  // namespace VelkorTools::Menus::Transitions
