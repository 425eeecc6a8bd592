#pragma once
// Instantiating (cloning) through the registry. A clone copies the object's hierarchy: names, layers,
// active flags, local poses, and each registered component with its serialized fields (the rest start
// from the class's defaults). References that point into the copied hierarchy are remapped to the copy;
// others are kept. The root's name gets "(Clone)"; wakes run when the copy is complete, managers first.
// Components of unregistered classes are not copied (a warning says so).
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/DataAsset.h"

namespace engine {

class Transform;

class ObjectCloner {
 public:
  // At the original's world pose, at the root of the active scene; or under `parent` keeping the
  // original's local pose (or its world pose when `worldPositionStays`).
  static SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                                  bool worldPositionStays = false);
  // At this world pose, at the root of the active scene or under `parent`.
  static SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                  Transform* parent = nullptr);
  // A copy of a data asset: serialized fields copied (the assets it refers to are shared), the rest from
  // the class's defaults, then woken. Null for an unregistered or abstract class.
  static DataAsset* Duplicate(const DataAsset& asset);
};

// Clones the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false);
template <class T>
T* Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);

// The component of the copy that stands where `component` stands in the original.
Component* CounterpartIn(const SceneObject& originalRoot, const SceneObject& cloneRoot, const Component& component);

template <class T>
T* Instantiate(const T& original, Transform* parent, bool worldPositionStays) {
  if constexpr (std::is_base_of_v<SceneObject, T>) {
    return ObjectCloner::Instantiate(original, parent, worldPositionStays);
  } else if constexpr (std::is_base_of_v<DataAsset, T>) {
    return static_cast<T*>(ObjectCloner::Duplicate(original));
  } else {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate needs a scene object, a component or a data asset");
    const SceneObject& source = original.GetSceneObject();
    SceneObject* copy = ObjectCloner::Instantiate(source, parent, worldPositionStays);
    return copy ? static_cast<T*>(CounterpartIn(source, *copy, original)) : nullptr;
  }
}

template <class T>
T* Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  if constexpr (std::is_base_of_v<SceneObject, T>) {
    return ObjectCloner::Instantiate(original, position, rotation, parent);
  } else {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate needs a scene object or a component");
    const SceneObject& source = original.GetSceneObject();
    SceneObject* copy = ObjectCloner::Instantiate(source, position, rotation, parent);
    return copy ? static_cast<T*>(CounterpartIn(source, *copy, original)) : nullptr;
  }
}

}  // namespace engine
