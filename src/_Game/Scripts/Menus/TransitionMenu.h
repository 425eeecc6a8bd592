#pragma once
// The screen that covers the game between levels: it carries the iris. The game manager shows it at once,
// closes the iris, loads the level, opens the iris again, and the iris then hides this screen.
#include "VelkorTools/Menus/Menu.h"
#include "engine/core/Ref.h"

namespace Zub {
class UITransition;
}  // namespace Zub

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel::Menus {

class TransitionMenu : public VelkorTools::Menus::Menu {
 public:
  static void Describe(engine::TypeBuilder<TransitionMenu>& type);

  Zub::UITransition* UITransition() const;
  void SetUITransition(Zub::UITransition* transition);

 private:
  engine::Ref<Zub::UITransition> uITransition;
};

}  // namespace Qel::Menus
