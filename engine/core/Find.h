#pragma once
// Find queries over the loaded scenes and the kept scene: components on active objects (enabled or not,
// pending destruction or not), in creation order, so results are deterministic.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  Engine::Current().ForEachComponent([&](Component* c) {
    if (found) return;
    if (!includeInactive && !c->GetSceneObject().ActiveInHierarchy()) return;
    found = ComponentCast<T>(c);
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Engine::Current().ForEachComponent([&](Component* c) {
    if (!includeInactive && !c->GetSceneObject().ActiveInHierarchy()) return;
    if (T* t = ComponentCast<T>(c)) out.push_back(t);
  });
  return out;
}

}  // namespace engine
