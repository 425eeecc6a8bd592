/*
 * Scales a menu body between two local scales through a single undelayed LocalScale track. Play
 * passes the track and the callback to the menu manager, while the snaps stop the running routine
 * and set the scale themselves.
 */
#include "VelkorTools/Menus/Transitions/Scale.h"

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/TransitionBody.h"
#include "VelkorTools/Menus/Transitions/TransitionRoutines.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus::Transitions {

void Scale::Describe(engine::TypeBuilder<Scale>& type) {
  type.Name("VelkorTools.Menus.Transitions.Scale").Base<Transition>();
  type.Field("_duration", &Scale::_duration).Private().Serialized();
  type.Field("_curve", &Scale::_curve).Private().Serialized();
  type.Field("_from", &Scale::_from).Private().Serialized();
  type.Field("_to", &Scale::_to).Private().Serialized();
}

void Scale::Play(Menu& menu, Callback callback) {
  MenuManager* manager = MenuManager::Instance();
  // Empty needs mean that only a missing body makes Find fail; a body without a rectangle or
  // canvas group can still be scaled.
  const std::optional<TransitionBody> body = TransitionBody::Find(menu, {}, "scale");
  if (!manager || !body) {
    CompleteAtOnce(menu, callback);
    return;
  }
  // The curve's factor isn't clamped: going from 0 to 1, a factor of 1.1 gives a scale of 1.1. The
  // routine still finishes on exactly _to.
  manager->PlayTransition(
      menu, TransitionRoutines::Single(TransitionRoutines::LocalScale(body->transform, _from, _to, 0.0f, _duration, _curve),
                                       std::move(callback)));
}

void Scale::SetToFrom(Menu& menu) {
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, {}, "scale")) {
    body->transform->SetLocalScale(_from);
  }
}

void Scale::SetToTo(Menu& menu) {
  StopRunning(menu);
  if (const std::optional<TransitionBody> body = TransitionBody::Find(menu, {}, "scale")) {
    body->transform->SetLocalScale(_to);
  }
}

}  // namespace VelkorTools::Menus::Transitions
