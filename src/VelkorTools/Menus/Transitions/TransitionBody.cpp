/*
 * Collects the parts of a menu body that a transition writes to, or logs why it can't and returns
 * nothing.
 */
#include "VelkorTools/Menus/Transitions/TransitionBody.h"

#include <string>

#include "VelkorTools/Menus/Body.h"
#include "VelkorTools/Menus/Menu.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Menus::Transitions {

std::optional<TransitionBody> TransitionBody::Find(Menu& menu, Needs needs, const char* kind) {
  const Body* body = menu.GetBody();
  // Doubles as the success flag: it stays null unless something needed is absent.
  const char* missing = nullptr;
  TransitionBody found;
  if (!body) {
    missing = "body";
  } else {
    found.transform = &body->GetTransform();
    found.rect = body->RectTransform();
    found.group = body->CanvasGroup();
    if (needs.rect && !found.rect) missing = "body rectangle";
    // Overwrites the rectangle's message, so when both needed parts are absent the error names
    // only the canvas group.
    if (needs.group && !found.group) missing = "body canvas group";
  }
  if (!missing) return found;
  engine::Log::Error(std::string("The ") + kind + " transition of menu " + menu.ID() + " finds no " + missing +
                         ": it ends at once",
                     &menu);
  return std::nullopt;
}

}  // namespace VelkorTools::Menus::Transitions
