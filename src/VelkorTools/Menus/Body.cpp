/*
 * Supplies the rectangle and canvas group that a menu's transitions animate: references set by the
 * designer are kept, and empty ones are filled from the object itself when it wakes.
 */
#include "VelkorTools/Menus/Body.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Menus {

Body::Body() { SetFrameCallbacks(0); }

void Body::Describe(engine::TypeBuilder<Body>& type) {
  type.Name("VelkorTools.Menus.Body");
  type.Field("rectTransform", &Body::rectTransform).Private().Serialized();
  type.Field("canvasGroup", &Body::canvasGroup).Private().Serialized();
}

void Body::Awake() {
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetSceneObject().AddComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = group;
  // On an object with a plain transform the cast gives null, so an unset field stays empty and
  // RectTransform() returns null.
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

engine::RectTransform* Body::RectTransform() const { return rectTransform.Get(); }

engine::CanvasGroup* Body::CanvasGroup() const { return canvasGroup.Get(); }

}  // namespace VelkorTools::Menus
