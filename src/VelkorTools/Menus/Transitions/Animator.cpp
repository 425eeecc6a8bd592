/*
 * Hands the visible animation over to an engine animation controller and uses the menu manager
 * only to time the completion. Play writes the chosen parameter first, then queues a Wait routine
 * that carries the callback, so nothing here checks whether the controller's own animation has
 * finished: `duration` has to match it.
 */
#include "VelkorTools/Menus/Transitions/Animator.h"

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/TransitionRoutines.h"
#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus::Transitions {

void Animator::Describe(engine::TypeBuilder<Animator>& type) {
  type.Name("VelkorTools.Menus.Transitions.Animator").Base<Transition>();
  // The numbers repeat the values of ParameterTypes, and parameterType is serialized, so the enum
  // and this list must change together.
  type.Enum<ParameterTypes>("ParameterTypes", {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}});
  type.Field("duration", &Animator::duration).Serialized();
  type.Field("parameterType", &Animator::parameterType).Serialized();
  type.Field("parameterName", &Animator::parameterName).Serialized();
  type.Field("parameterValueFloat", &Animator::parameterValueFloat).Serialized();
  type.Field("parameterValueInt", &Animator::parameterValueInt).Serialized();
  type.Field("parameterValueBool", &Animator::parameterValueBool).Serialized();
}

void Animator::Play(Menu& menu, Callback callback) {
  // Runs before the manager check, so the controller still gets its parameter when there is no
  // manager and the callback fires at once.
  SetParameter(menu);
  MenuManager* manager = MenuManager::Instance();
  if (!manager) {
    CompleteAtOnce(menu, callback);
    return;
  }
  manager->PlayTransition(menu, TransitionRoutines::Wait(duration, std::move(callback)));
}

void Animator::SetParameter(Menu& menu) const {
  engine::Animator* controller = menu.GetComponentInChildren<engine::Animator>(false);
  if (!controller) return;
  switch (parameterType) {
    case ParameterTypes::Float:
      controller->SetFloat(parameterName, parameterValueFloat);
      break;
    case ParameterTypes::Int:
      controller->SetInteger(parameterName, parameterValueInt);
      break;
    case ParameterTypes::Bool:
      controller->SetBool(parameterName, parameterValueBool);
      break;
    case ParameterTypes::Trigger:
      // A trigger carries no value, so the three parameterValue fields are ignored here.
      controller->SetTrigger(parameterName);
      break;
  }
}

}  // namespace VelkorTools::Menus::Transitions
