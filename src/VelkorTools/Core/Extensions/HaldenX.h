#pragma once
// Scene-object helpers: copying and fetching components, layers down a hierarchy, the closest component.
#include <limits>

#include "VelkorTools/Core/Extensions/ComponentX.h"
#include "engine/core/Find.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace VelkorTools::Core::Extensions {

class HaldenX {
 public:
  // Adds a new T to the object and copies `componentToCopy`'s own fields onto it (ComponentX::CopyFieldsOf).
  template <class T>
  static T* CopyComponent(engine::SceneObject& object, const T* componentToCopy) {
    T* added = object.AddComponent<T>();
    return ComponentX::CopyFieldsOf<T>(added, componentToCopy);
  }

  // The object's first T, or a new one when it has none.
  template <class T>
  static T* GetOrAddComponent(engine::SceneObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
  }

  // Sets the object's layer; `recursively`, every descendant's too, depth first in child order.
  static void SetLayer(engine::SceneObject& object, int layer, bool recursively);

  // Of every T on an active object (in the find query's order), the one nearest `center`; the first found
  // on a tie; none when there is none.
  template <class T>
  static T* FindClosestObjectsOfType(const engine::Vector3& center) {
    T* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (T* candidate : engine::FindObjectsOfType<T>()) {
      const float distance = (candidate->GetTransform().Position() - center).SqrMagnitude();
      if (!closest || distance < closestDistance) {
        closest = candidate;
        closestDistance = distance;
      }
    }
    return closest;
  }
};

}  // namespace VelkorTools::Core::Extensions
