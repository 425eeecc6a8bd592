#include "VelkorTools/Menus/Transitions/Transition.h"

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Menus::Transitions {

void Transition::Describe(engine::TypeBuilder<Transition>& type) {
  type.Name("VelkorTools.Menus.Transitions.Transition").Abstract();
}

}  // namespace VelkorTools::Menus::Transitions
