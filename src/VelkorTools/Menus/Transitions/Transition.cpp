/*
 * Holds the two helpers the transition kinds share for stopping a menu's routine and for finishing
 * without one.
 */
#include "VelkorTools/Menus/Transitions/Transition.h"

#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus::Transitions {

void Transition::Describe(engine::TypeBuilder<Transition>& type) {
  type.Name("VelkorTools.Menus.Transitions.Transition").Abstract();
}

void Transition::CompleteAtOnce(Menu& menu, const Callback& callback) {
  // Stops before calling back, because the callback may start another transition on this menu,
  // which a later stop would cut off.
  StopRunning(menu);
  if (callback) callback();
}

void Transition::StopRunning(Menu& menu) {
  if (MenuManager* manager = MenuManager::Instance()) manager->StopTransition(menu);
}

}  // namespace VelkorTools::Menus::Transitions
