/*
 * Describes the screen's one serialized reference and gives access to it; the accessors are
 * defined here, where UITransition is a complete type, as the header only forward-declares it.
 */
#include "_Game/Scripts/Menus/TransitionMenu.h"

#include "Zub/UITransition.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel::Menus {

void TransitionMenu::Describe(engine::TypeBuilder<TransitionMenu>& type) {
  type.Name("Qel.Menus.TransitionMenu").Base<VelkorTools::Menus::Menu>();
  type.Field("uITransition", &TransitionMenu::uITransition).Private().Serialized();
}

Zub::UITransition* TransitionMenu::UITransition() const { return uITransition.Get(); }

void TransitionMenu::SetUITransition(Zub::UITransition* transition) { uITransition = transition; }

}  // namespace Qel::Menus
