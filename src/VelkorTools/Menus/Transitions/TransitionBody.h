#pragma once
// What a transition animates on a menu: its body's rectangle, canvas group and transform, found when the
// transition starts or snaps. A menu without the part a kind needs gets an error naming it.
#include <optional>

#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace VelkorTools::Menus {
class Menu;
}  // namespace VelkorTools::Menus

namespace VelkorTools::Menus::Transitions {

struct TransitionBody {
  // The parts a transition kind needs besides the body itself.
  struct Needs {
    bool rect = false;
    bool group = false;
  };

  // None, after an error naming the menu and `kind`, when the body or a needed part is missing.
  static std::optional<TransitionBody> Find(Menu& menu, Needs needs, const char* kind);

  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::Transform> transform;  // the body's own transform (scaled by Scale and Pop)
};

}  // namespace VelkorTools::Menus::Transitions
