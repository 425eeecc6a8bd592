/*
 * Plays a transition that is only a delay: Play hands a timed routine and the caller's callback to
 * the menu manager.
 */
#include "VelkorTools/Menus/Transitions/Wait.h"

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/TransitionRoutines.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus::Transitions {

void Wait::Describe(engine::TypeBuilder<Wait>& type) {
  type.Name("VelkorTools.Menus.Transitions.Wait").Base<Transition>();
  type.Field("duration", &Wait::duration).Serialized();
}

void Wait::Play(Menu& menu, Callback callback) {
  MenuManager* manager = MenuManager::Instance();
  // With no manager to run the routine, the wait is skipped and the callback goes to
  // CompleteAtOnce.
  if (!manager) {
    CompleteAtOnce(menu, callback);
    return;
  }
  manager->PlayTransition(menu, TransitionRoutines::Wait(duration, std::move(callback)));
}

}  // namespace VelkorTools::Menus::Transitions
