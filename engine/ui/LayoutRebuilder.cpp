/*
 * Lists the enabled controllers of a subtree once, parents first, then runs four passes over that
 * same list. Walking it backwards gathers sizes from the leaves up; walking it forwards hands out
 * space from the root down. Vertical sizes are gathered only after widths are applied, so the four
 * calls must keep their order.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
namespace {

// The enabled layout controllers of the active subtree, parents first; an object's self controllers
// (size fitters) before its other controllers.
void CollectControllers(const SceneObject& object, std::vector<UiBehaviour*>& out) {
  if (!object.ActiveInHierarchy()) return;
  const size_t first = out.size();
  for (Component* c : object.Components()) {
    UiBehaviour* ui = UiBehaviour::From(c);
    // Enabled is enough here, as the object was found active above.
    if (!ui || !ui->Enabled()) continue;
    if (LayoutController* controller = ui->AsLayoutController()) {
      if (controller->ControlsOwnRect()) {
        // Inserts at this object's own start, not the list's, so parents stay ahead: with [P]
        // listed and first = 1, a group G then a fitter F give [P, F, G].
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(first), ui);
      } else {
        out.push_back(ui);
      }
    }
  }
  for (Transform* child : object.GetTransform().Children()) CollectControllers(child->GetSceneObject(), out);
}

// Sizes are gathered children first: the controllers in reverse order (the other inputs compute theirs
// when asked).
void CalculateInputs(const std::vector<UiBehaviour*>& controllers, bool horizontal) {
  for (size_t i = controllers.size(); i-- > 0;) {
    UiBehaviour* ui = controllers[i];
    LayoutInput* input = ui->AsLayoutInput();
    // A controller need not report sizes of its own.
    if (!input) continue;
    Engine::Guard(ui, [input, horizontal] {
      if (horizontal) {
        input->CalculateLayoutInputHorizontal();
      } else {
        input->CalculateLayoutInputVertical();
      }
    });
  }
}

void ApplyControllers(const std::vector<UiBehaviour*>& controllers, bool horizontal) {
  for (UiBehaviour* ui : controllers) {
    // Not checked for null, as only behaviours that returned a controller were collected.
    LayoutController* controller = ui->AsLayoutController();
    Engine::Guard(ui, [controller, horizontal] {
      if (horizontal) {
        controller->SetLayoutHorizontal();
      } else {
        controller->SetLayoutVertical();
      }
    });
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<UiBehaviour*> controllers;
  CollectControllers(root.GetSceneObject(), controllers);
  if (controllers.empty()) return;
  CalculateInputs(controllers, true);
  ApplyControllers(controllers, true);
  CalculateInputs(controllers, false);
  ApplyControllers(controllers, false);
}

}  // namespace engine
