/*
 * Adds up the heights of this object's direct children and applies the sum to the rectangle in
 * self, which is set separately and may sit on another object.
 */
#include "_Game/Scripts/DebugOverlays/Fitter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

void Fitter::Describe(engine::TypeBuilder<Fitter>& type) {
  type.Name("Fitter");
  type.Field("self", &Fitter::self);
}

void Fitter::Update() {
  engine::RectTransform* rect = self.Get();
  if (!rect) return;
  float height = 0.0f;
  const engine::Transform& transform = GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    engine::Transform* child = transform.GetChild(i);
    const engine::RectTransform* childRect = engine::RectTransform::Of(child);
    // Inactive children and those without a rectangle add nothing, so with none left the height
    // becomes 0.
    if (childRect && child->GetSceneObject().ActiveInHierarchy()) height += childRect->Size().y;
  }
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}
