/*
 * Sorts an object's components by role bits after one cast, and gives the object a rect transform
 * on waking if it lacks one.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiBehaviour::UiBehaviour() { SetFrameCallbacks(0); }

RectTransform& UiBehaviour::AddRectTransform() const { return *GetSceneObject().AddComponent<RectTransform>(); }

UiBehaviour* UiBehaviour::From(Component* component) {
  if (!component || component == &component->GetSceneObject().GetTransform()) return nullptr;
  return ComponentCast<UiBehaviour>(component);
}

UiBehaviour* UiBehaviour::FindWithRole(const SceneObject& object, uint32_t role) {
  for (Component* c : object.Components()) {
    UiBehaviour* ui = From(c);
    // Every requested bit must be set: asking for 5 passes over roles of 1, since 1 & 5 is 1.
    if (ui && ui->Enabled() && (ui->UiRoles() & role) == role) return ui;
  }
  return nullptr;
}

void UiBehaviour::Awake() { GetRectTransform(); }

}  // namespace engine
