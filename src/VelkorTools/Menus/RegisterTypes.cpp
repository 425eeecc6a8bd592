/*
 * Hands fourteen menu classes to the one global type registry in a single pass, Transition and
 * seven more classes of its namespace first, then the classes that make up and configure menus.
 */
#include "VelkorTools/Menus/RegisterTypes.h"

#include "VelkorTools/Menus/Body.h"
#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuVisibility.h"
#include "VelkorTools/Menus/NewCanvasSettings.h"
#include "VelkorTools/Menus/NewMenuSettings.h"
#include "VelkorTools/Menus/Transitions/Animator.h"
#include "VelkorTools/Menus/Transitions/Fade.h"
#include "VelkorTools/Menus/Transitions/Move.h"
#include "VelkorTools/Menus/Transitions/MoveAndFade.h"
#include "VelkorTools/Menus/Transitions/Pop.h"
#include "VelkorTools/Menus/Transitions/Scale.h"
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "VelkorTools/Menus/Transitions/Wait.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Menus {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // Transition goes in ahead of kinds such as Fade and Move, whose Describe functions name it
  // through Base<Transition>(). Adding a new kind below this line keeps the base registered before
  // the class that refers to it.
  registry.Register<Transitions::Transition>();
  registry.Register<Transitions::Fade>();
  registry.Register<Transitions::Move>();
  registry.Register<Transitions::Scale>();
  registry.Register<Transitions::MoveAndFade>();
  registry.Register<Transitions::Pop>();
  registry.Register<Transitions::Wait>();
  registry.Register<Transitions::Animator>();
  registry.Register<Body>();
  registry.Register<MenuVisibility>();
  registry.Register<Menu>();
  registry.Register<Utils::SafeArea>();
  registry.Register<NewMenuSettings>();
  registry.Register<NewCanvasSettings>();
}

}  // namespace VelkorTools::Menus
