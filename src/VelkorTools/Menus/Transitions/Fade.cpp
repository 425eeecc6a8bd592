/*
 * Animates the opacity of a menu body's canvas group. Play looks up the body, builds one Alpha
 * track with no delay and gives it to the menu manager inside a Single routine that owns the
 * callback. The two snap methods stop that routine and write an end value directly.
 */
#include "VelkorTools/Menus/Transitions/Fade.h"

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/TransitionBody.h"
#include "VelkorTools/Menus/Transitions/TransitionRoutines.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace VelkorTools::Menus::Transitions {

void Fade::Describe(engine::TypeBuilder<Fade>& type) {
  type.Name("VelkorTools.Menus.Transitions.Fade").Base<Transition>();
  type.Field("_duration", &Fade::_duration).Private().Serialized();
  type.Field("_fromAlpha", &Fade::_fromAlpha).Private().Serialized();
  type.Field("_toAlpha", &Fade::_toAlpha).Private().Serialized();
  type.Field("_curve", &Fade::_curve).Private().Serialized();
}

void Fade::Play(Menu& menu, Callback callback) {
  MenuManager* manager = MenuManager::Instance();
  const std::optional<TransitionBody> body = TransitionBody::Find(menu, {.group = true}, "fade");
  // Either gap ends the transition now, with the callback still called, so a caller waiting for
  // the fade isn't left hanging.
  if (!manager || !body) {
    CompleteAtOnce(menu, callback);
    return;
  }
  manager->PlayTransition(
      menu, TransitionRoutines::Single(TransitionRoutines::Alpha(body->group, _fromAlpha, _toAlpha, 0.0f, _duration, _curve),
                                       std::move(callback)));
}

void Fade::SetToFrom(Menu& menu) {
  // Stopping comes first: a fade still running would write its own alpha over this one on its next
  // step.
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, {.group = true}, "fade")) {
    body->group->SetAlpha(_fromAlpha);
  }
}

void Fade::SetToTo(Menu& menu) {
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, {.group = true}, "fade")) {
    body->group->SetAlpha(_toAlpha);
  }
}

}  // namespace VelkorTools::Menus::Transitions
