/*
 * Sets a layer on one object or its whole subtree, recursing once per child; a leaf has no
 * children, which ends the recursion.
 */
#include "VelkorTools/Core/Extensions/HaldenX.h"

#include "engine/core/Transform.h"

namespace VelkorTools::Core::Extensions {

void HaldenX::SetLayer(engine::SceneObject& object, int layer, bool recursively) {
  object.SetLayer(layer);
  if (!recursively) return;
  for (engine::Transform* child : object.GetTransform().Children()) SetLayer(child->GetSceneObject(), layer, true);
}

}  // namespace VelkorTools::Core::Extensions
