#pragma once
// ObjectPooler: one pool of reusable copies per template scene object, all static. Instantiate hands out
// the oldest available copy or makes one; Destroy returns a copy to its pool, at once or after a delay.
// The available copies wait, inactive, under one child per template of the kept host "PoolParty
// (Singleton)". Copies destroyed elsewhere are dropped from their pool when met.
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace VelkorTools::Core::DesignPatterns {

class ObjectPooler : public engine::Component {
 public:
  static constexpr const char* c_hostName = "PoolParty (Singleton)";

  ObjectPooler();

  // The host: the first pooler on an active object, else a new one on "PoolParty (Singleton)"; kept
  // across scene loads.
  static ObjectPooler* Instance();

  static void CreatePool(engine::SceneObject& poolTemplate);
  // Creates the pool with `size` available copies; a template that already has a pool is left as it is.
  static void SetPoolSize(engine::SceneObject& poolTemplate, int size);
  static void SetPoolSize(const engine::Component& poolTemplate, int size) {
    SetPoolSize(poolTemplate.GetSceneObject(), size);
  }
  // A new inactive copy under the pool's parent, which is renamed "[n] name" (n counting this copy).
  static engine::SceneObject* InstantiateHalden(engine::SceneObject& poolTemplate);

  // A copy of the source's object (T is a component class or SceneObject), at that world pose, made a
  // child of `parent` (none: a root) keeping the pose, and active.
  template <class T>
  static T* Instantiate(T& source) {
    const engine::Transform& t = source.GetTransform();
    return Instantiate(source, t.Position(), t.Rotation(), nullptr);
  }
  template <class T>
  static T* Instantiate(T& source, engine::Transform* parent) {
    const engine::Transform& t = source.GetTransform();
    return Instantiate(source, t.Position(), t.Rotation(), parent);
  }
  template <class T>
  static T* Instantiate(T& source, const engine::Vector3& position, const engine::Quaternion& rotation,
                        engine::Transform* parent = nullptr) {
    engine::SceneObject* object = TakeOrMake(SceneObjectOf(source), position, rotation, parent);
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
      return object;
    } else {
      return object->GetComponent<T>();
    }
  }

  // Returns the object to its pool at once; one the pooler did not hand out is destroyed, with an error.
  static void Destroy(engine::SceneObject* obj);
  static void Destroy(engine::Component* obj);
  // Returns it after `t` seconds of game time; a later call for the same object replaces the pending one.
  static void Destroy(engine::SceneObject* obj, float t);
  static void Destroy(engine::Component* obj, float t);
  static engine::Routine DestroyDelayed(engine::SceneObject* obj, float t);

  // Returns every handed-out copy of the template, the last handed out first.
  static void ReleasePoolObjects(engine::SceneObject& poolTemplate);
  static void ReleasePoolObjects(const engine::Component& poolTemplate) {
    ReleasePoolObjects(poolTemplate.GetSceneObject());
  }
  static void ReleaseAllPoolsObjects();

  // What a pool holds now, for the checks of tests and tools.
  static int AvailableCount(const engine::SceneObject& poolTemplate);
  static int InUseCount(const engine::SceneObject& poolTemplate);
  static engine::Transform* PoolParent(const engine::SceneObject& poolTemplate);

  static void ResetStaticStateForTests();

 private:
  struct Pool {
    engine::Ref<engine::SceneObject> poolTemplate;
    std::deque<engine::Ref<engine::SceneObject>> available;  // oldest returned first
    std::vector<engine::Ref<engine::SceneObject>> inUse;     // in the order handed out
    engine::Ref<engine::Transform> parent;
  };

  static engine::SceneObject& SceneObjectOf(engine::SceneObject& object) { return object; }
  static engine::SceneObject& SceneObjectOf(const engine::Component& component) { return component.GetSceneObject(); }

  static engine::SceneObject* TakeOrMake(engine::SceneObject& poolTemplate, const engine::Vector3& position,
                                         const engine::Quaternion& rotation, engine::Transform* parent);
  static Pool* FindPool(const engine::SceneObject& poolTemplate);
  // The pool's parent, made again under the host when it was destroyed.
  static engine::Transform& ParentOf(Pool& pool);
  static void StopDelayedReturn(engine::InstanceId id);

  // Templates in the order their pools were made; the key is the template's instance id.
  static inline std::vector<Pool> pools;
  static inline std::unordered_map<engine::InstanceId, size_t> poolIndexByTemplate;
  static inline std::unordered_map<engine::InstanceId, engine::RoutineHandle> destroyRunnelByObject;
  static inline engine::Ref<ObjectPooler> instance;
};

}  // namespace VelkorTools::Core::DesignPatterns
