#pragma once
// A scene object: a name, a layer, an active flag, a transform and its components in the order added.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class SceneObject : public Object {
 public:
  // Creates an active object at the root of the active scene of the running engine.
  static SceneObject* Create(const std::string& name = "New Object");
  // The first active object with this name, in creation order, or null.
  static SceneObject* Find(const std::string& name);

  ~SceneObject() override;

  Transform& GetTransform() const { return *m_transform; }
  Scene* GetScene() const { return m_scene; }

  int Layer() const { return m_layer; }
  // Counts layer changes of every object, so a cache of layers can skip its checks when none changed.
  static uint64_t LayerChangeCount() { return s_layerChanges; }
  // Layers are 0 to 31; other values are refused with an error.
  void SetLayer(int layer);

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  // Adds a component of class T. It wakes at once when this object is active in hierarchy, else at its
  // first activation; then, when enabled, it is enabled. A transform subclass replaces the transform.
  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    T* component = new T();
    Attach(std::unique_ptr<Component>(component), T::c_executionOrder, std::is_base_of_v<Transform, T>);
    return component;
  }
  // Adds an already constructed component (the type registry's factories use this).
  Component* AddComponent(std::unique_ptr<Component> component, int executionOrder, bool isTransform = false);

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // Depth-first over this object and its descendants; inactive objects only when asked.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parents.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  const std::vector<Component*>& Components() const { return m_componentList; }
  // The object of this object's parent transform, or null at the root. Inline (defined in Transform.h,
  // which this header includes): the UI asks it for every canvas in every frame.
  inline SceneObject* ParentObject() const;

  // Marks a root object as surviving scene loads: it moves to the kept scene.
  void DontDestroyOnLoad();

 protected:
  void DestroyNow() override;

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  SceneObject();

  void Attach(std::unique_ptr<Component> component, int executionOrder, bool isTransform);
  void Detach(Component* component);
  void CollectDepthFirst(std::vector<SceneObject*>& out, bool includeInactive) const;
  void SetSceneRecursive(Scene* scene);

  std::vector<std::unique_ptr<Component>> m_components;
  std::vector<Component*> m_componentList;  // the same, as plain pointers for callers
  Transform* m_transform = nullptr;
  Scene* m_scene = nullptr;
  int m_layer = 0;
  static inline uint64_t s_layerChanges = 0;
  int m_ownerIndex = -1;  // index in the engine's object list
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
};

}  // namespace engine

#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* SceneObject::GetComponent() const {
  for (Component* c : m_componentList) {
    if (T* t = ComponentCast<T>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (Component* c : m_componentList) {
    if (T* t = ComponentCast<T>(c)) out.push_back(t);
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  CollectDepthFirst(objects, includeInactive);
  for (SceneObject* o : objects) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  CollectDepthFirst(objects, includeInactive);
  std::vector<T*> out;
  for (SceneObject* o : objects) {
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o; o = o->ParentObject()) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const SceneObject* o = this; o; o = o->ParentObject()) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    for (T* found : o->GetComponents<T>()) out.push_back(found);
  }
  return out;
}

}  // namespace engine
