#pragma once
// Find queries over the loaded scenes and the kept scene: components on active objects (enabled or not,
// pending destruction or not), in creation order, so results are deterministic.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The answer is remembered until something that can change it happens (see Engine::RememberedFind).
template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
  Engine& engine = Engine::Current();
  Engine::RememberedFind& remembered = engine.RememberedFirstOfType(Engine::FindSlot<T>(), includeInactive);
  if (engine.StillHolds(remembered, includeInactive)) return static_cast<T*>(remembered.found);
  T* found = nullptr;
  bool passedOverInactive = false;
  Component* const component = engine.FirstComponent([&](Component* c) {
    found = ComponentCast<T>(c);
    if (!found) return false;
    if (includeInactive || c->GetSceneObject().ActiveInHierarchy()) return true;
    found = nullptr;
    passedOverInactive = true;
    return false;
  });
  engine.Remember(remembered, component, found, passedOverInactive);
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
