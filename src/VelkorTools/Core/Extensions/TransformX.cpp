/*
 * Passes the scene object of each direct child to ObjectX, looping over a vector returned by
 * value, so the loop does not depend on the container's own list.
 */
#include "VelkorTools/Core/Extensions/TransformX.h"

#include "engine/core/SceneObject.h"

namespace VelkorTools::Core::Extensions {

std::vector<engine::Transform*> TransformX::GetOnlyChildren(const engine::Transform& container) {
  return container.Children();
}

void TransformX::SafeDestroyChildren(const engine::Transform& container, bool forceImmediate) {
  for (engine::Transform* child : GetOnlyChildren(container)) {
    ObjectX::SafeDestroy(&child->GetSceneObject(), forceImmediate);
  }
}

}  // namespace VelkorTools::Core::Extensions
