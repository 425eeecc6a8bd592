#pragma once
// Direct children of a transform: listing them and destroying them (deferred, through ObjectX).
#include <vector>

#include "VelkorTools/Core/Extensions/ObjectX.h"
#include "engine/core/Transform.h"

namespace VelkorTools::Core::Extensions {

class TransformX {
 public:
  // The direct children, in child order.
  static std::vector<engine::Transform*> GetOnlyChildren(const engine::Transform& container);

  // The direct children whose object has a T, in child order.
  template <class T>
  static std::vector<engine::Transform*> GetOnlyChildrenOfType(const engine::Transform& container) {
    std::vector<engine::Transform*> children;
    for (engine::Transform* child : container.Children()) {
      if (child->GetComponent<T>()) children.push_back(child);
    }
    return children;
  }

  static void SafeDestroyChildren(const engine::Transform& container, bool forceImmediate = false);

  template <class T>
  static void SafeDestroyChildrenOfType(const engine::Transform& container, bool forceImmediate = false) {
    for (engine::Transform* child : GetOnlyChildrenOfType<T>(container)) {
      ObjectX::SafeDestroy(&child->GetSceneObject(), forceImmediate);
    }
  }
};

}  // namespace VelkorTools::Core::Extensions
