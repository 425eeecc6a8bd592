#pragma once
// Singleton<T>: a scene component registered as the one instance of its class T, reached through
// T::Instance(). Its policy is T's c_singletonAttribute (see SingletonAttribute.h).
#include <string>

#include "VelkorTools/Core/DesignPatterns/ClassName.h"
#include "VelkorTools/Core/DesignPatterns/SingletonAttribute.h"
#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace VelkorTools::Core::DesignPatterns {

template <class T>
class Singleton : public engine::Component {
 public:
  // Managers wake before ordinary components.
  static constexpr int c_executionOrder = -1000;
  // Kept across scene loads, a later instance ignored (its component destroyed), created on first access.
  static constexpr SingletonAttribute c_singletonAttribute{};

  // The registered instance; when there is none, the registration policy runs first (and may create one).
  static T* Instance() {
    if (!s_instance) InstantiateInternal(nullptr, nullptr, false);
    return s_instance.Get();
  }
  static T* instance() { return Instance(); }
  // The registered instance, or null; never runs the policy (so never creates one).
  static T* InstanceIfAlive() { return s_instance.Get(); }

  // Runs the registration policy with creation forced.
  static void Instantiate(T* candidate, engine::SceneObject* host) { InstantiateInternal(candidate, host, true); }

  static void InstantiateInternal(T* candidate, engine::SceneObject* host, bool forceCreate) {
    if (s_onApplicationQuit) return;
    constexpr SingletonAttribute policy = T::c_singletonAttribute;
    const bool haldenMode = policy.destroy == SingletonAttribute::DestroyMode::Halden;
    if (s_instance) {
      if (policy.multipleInstance == SingletonAttribute::MultipleInstanceMode::Ignore) {
        if (!candidate) return;
        DestroyDeferred(candidate, haldenMode);
        return;
      }
      Uninstantiate(haldenMode);
    }
    // The candidate is not taken directly: the first instance on an active object is, like any other.
    s_instance = engine::FindFirstObjectOfType<T>();
    if (!s_instance && (forceCreate || policy.autoCreate == SingletonAttribute::AutoCreateMode::Enable)) {
      if (!host) host = engine::SceneObject::Create(ClassNameOf<T>());
      T* created = host->AddComponent<T>();  // its wake registers it through the steps above
      s_instance = created;
    }
    if (policy.vossel == SingletonAttribute::VosselMode::Enable && s_instance) {
      s_instance->GetSceneObject().DontDestroyOnLoad();
    }
  }

  // Destroys the registered instance (deferred): its object when the flag is set, else the component.
  static void Uninstantiate(bool destroyObject) {
    if (T* registered = s_instance.Get()) DestroyDeferred(registered, destroyObject);
  }

  // Process-wide state is per class; tests that start a fresh engine reset it.
  static void ResetStaticStateForTests() {
    s_instance.Reset();
    s_onApplicationQuit = false;
  }
  static bool IsApplicationQuitting() { return s_onApplicationQuit; }

 protected:
  virtual void OnInstantiate() {}
  virtual void OnUninstantiate() {}

  void Awake() override {
    if (s_instance.Get() != static_cast<T*>(this)) InstantiateInternal(static_cast<T*>(this), nullptr, false);
  }

  void OnDestroy() override {
    if (s_instance.Get() == static_cast<T*>(this)) {
      OnUninstantiate();
      s_instance.Reset();
    }
  }

  // Once the application quits, the policy does nothing more for T.
  void OnApplicationQuit() override { s_onApplicationQuit = true; }

 private:
  static void DestroyDeferred(T* component, bool destroyObject) {
    if (destroyObject) {
      engine::Object::Destroy(&component->GetSceneObject());
    } else {
      engine::Object::Destroy(component);
    }
  }

  static inline engine::Ref<T> s_instance;
  static inline bool s_onApplicationQuit = false;
};

}  // namespace VelkorTools::Core::DesignPatterns
