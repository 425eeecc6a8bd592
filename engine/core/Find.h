#pragma once
// Find queries over the loaded scenes and the kept scene: components on active objects (enabled or not,
// pending destruction or not), in creation order, so results are deterministic.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The answer is remembered: it depends only on which components exist, in what order, and which objects are
// active in the hierarchy, and each change of those moves the engine's find generation.
template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
  Engine& engine = Engine::Current();
  Engine::RememberedFind& remembered = engine.RememberedFirstOfType(Engine::FindSlot<T>(), includeInactive);
  if (remembered.generation == engine.FindGeneration()) return static_cast<T*>(remembered.found);
  T* found = nullptr;
  engine.ForEachComponent([&](Component* c) {
    if (found) return;
    if (!includeInactive && !c->GetSceneObject().ActiveInHierarchy()) return;
    found = ComponentCast<T>(c);
  });
  remembered = {engine.FindGeneration(), found};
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
