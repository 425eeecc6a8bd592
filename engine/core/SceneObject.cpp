/*
 * Builds scene objects, keeps their component lists and passes activation and scene changes down
 * the hierarchy. Both ways of adding a component end in Attach, which takes ownership, registers
 * the component with the engine and, on an active object, hands it over for waking. Child links
 * live in the transforms, so walks over descendants go through m_transform and need it attached
 * first. Waking, root lists and destruction are left to the running engine.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(const std::string& name) { return Engine::Current().CreateObject(name); }

SceneObject* SceneObject::Find(const std::string& name) {
  SceneObject* found = nullptr;
  Engine::Current().ForEachComponent([&](Component* c) {
    // The visit isn't cut short after a match, so later components must fall through here to keep
    // the first one.
    if (found) return;
    // Each object's transform is its first component, so visiting transforms visits objects in creation order.
    if (ComponentCast<Transform>(c) && c->GetSceneObject().ActiveInHierarchy() && c->GetSceneObject().Name() == name) {
      found = &c->GetSceneObject();
    }
  });
  return found;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("A layer must be between 0 and 31; got " + std::to_string(layer), this);
    return;
  }
  if (m_layer != layer) ++s_layerChanges;
  m_layer = layer;
}

void SceneObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  const SceneObject* parent = ParentObject();
  // A root counts as having an active parent, so its own flag alone decides.
  const bool parentActive = parent ? parent->m_activeInHierarchy : true;
  const bool wasActive = m_activeInHierarchy;
  Engine::Current().RefreshActiveInHierarchy(*this, parentActive);
  // Under an inactive parent only m_activeSelf changes: the object was inactive in the hierarchy
  // and stays so, and neither engine call below is made.
  if (wasActive == m_activeInHierarchy) return;
  if (m_activeInHierarchy) {
    Engine::Current().OnActivated(*this);
  } else {
    Engine::Current().OnDeactivated(*this);
  }
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, int executionOrder, bool isTransform) {
  Component* raw = component.get();
  Attach(std::move(component), executionOrder, isTransform);
  return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> component, int executionOrder, bool isTransform) {
  Engine& engine = Engine::Current();
  Component* raw = component.get();
  raw->m_sceneObject = this;
  engine.RegisterComponent(*raw, executionOrder);
  if (isTransform) {
    Transform* transform = static_cast<Transform*>(raw);
    if (m_transform) {
      // A transform subclass takes the place of the plain transform, keeping pose and links.
      Transform* previous = m_transform;
      // Runs while the previous transform is still alive, and points its parent and children at
      // the new one.
      transform->TakeOver(*previous);
      const size_t index = static_cast<size_t>(
          std::find(m_componentList.begin(), m_componentList.end(), previous) - m_componentList.begin());
      // Must come before the next assignment, which destroys the previous transform. The two lists
      // run in parallel, so one index serves both.
      engine.UnregisterComponent(*previous);
      m_components[index] = std::move(component);
      m_componentList[index] = transform;
    } else {
      // Inserting at the front keeps the transform first even if other components were attached
      // earlier.
      m_components.insert(m_components.begin(), std::move(component));
      m_componentList.insert(m_componentList.begin(), transform);
    }
    m_transform = transform;
    transform->m_woken = true;  // transforms have no callbacks to run
    Component::CountWakeOrEnable();
    return;
  }
  m_components.push_back(std::move(component));
  m_componentList.push_back(raw);
  if (m_activeInHierarchy) engine.WakeOrQueue(*raw);
}

void SceneObject::Detach(Component* component) {
  for (size_t i = 0; i < m_components.size(); ++i) {
    if (m_components[i].get() != component) continue;
    // Holding the component here delays its destructor until both lists have dropped it, so they
    // never contain a destroyed component.
    std::unique_ptr<Component> owned = std::move(m_components[i]);
    m_components.erase(m_components.begin() + static_cast<std::ptrdiff_t>(i));
    m_componentList.erase(m_componentList.begin() + static_cast<std::ptrdiff_t>(i));
    owned.reset();
    return;
  }
}

void SceneObject::CollectDepthFirst(std::vector<SceneObject*>& out, bool includeInactive) const {
  // An inactive object cuts off its whole subtree, not just itself.
  if (!includeInactive && !m_activeInHierarchy) return;
  out.push_back(const_cast<SceneObject*>(this));
  for (Transform* child : m_transform->Children()) {
    child->GetSceneObject().CollectDepthFirst(out, includeInactive);
  }
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  m_scene = scene;
  for (Transform* child : m_transform->Children()) child->GetSceneObject().SetSceneRecursive(scene);
}

void SceneObject::DontDestroyOnLoad() {
  if (m_transform->Parent()) {
    Log::Warning("Only root objects survive scene loads; " + Name() + " has a parent", this);
    return;
  }
  Engine& engine = Engine::Current();
  engine.MoveRootToScene(*this, engine.KeptScene());
}

void SceneObject::DestroyNow() { Engine::Current().DestroyObjectNow(*this); }

}  // namespace engine
