/*
 * Hands out copies of template objects and takes them back, moving each between its pool's
 * available queue and its in-use list. TakeOrMake drives the way out, creating the pool and a copy
 * when needed; the Destroy overloads lead to the one that takes a scene object, which does the
 * return. Delayed returns run as routines on the host and are recorded per object, so that a new
 * request or an immediate return can cancel them. All of this state is static and shared by every
 * caller.
 */
#include "VelkorTools/Core/DesignPatterns/ObjectPooler.h"

#include <utility>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectCloner.h"

namespace VelkorTools::Core::DesignPatterns {
namespace {

// The object's text form in messages: its name and its kind.
std::string TextOf(const engine::Object& object) {
  return object.Name() + " (" + engine::DemangledTypeName(typeid(object)) + ")";
}

}  // namespace

ObjectPooler::ObjectPooler() { SetFrameCallbacks(0); }

ObjectPooler* ObjectPooler::Instance() {
  // The reference is empty on first use and again once the host is destroyed, so a lost host is
  // found or made anew here.
  if (!instance) {
    ObjectPooler* found = engine::FindFirstObjectOfType<ObjectPooler>();
    if (!found) found = engine::SceneObject::Create(c_hostName)->AddComponent<ObjectPooler>();
    found->GetSceneObject().DontDestroyOnLoad();
    instance = found;
  }
  return instance.Get();
}

void ObjectPooler::CreatePool(engine::SceneObject& poolTemplate) {
  if (FindPool(poolTemplate)) return;
  Pool pool;
  pool.poolTemplate = &poolTemplate;
  // The map keeps an index, not a pointer, because the vector may move its pools as it grows.
  // Pools are only ever appended or all cleared together, so an index stays valid.
  poolIndexByTemplate[poolTemplate.GetInstanceId()] = pools.size();
  pools.push_back(std::move(pool));
  ParentOf(pools.back());
}

engine::Transform& ObjectPooler::ParentOf(Pool& pool) {
  if (engine::Transform* parent = pool.parent.Get()) return *parent;
  const std::string name = pool.poolTemplate ? pool.poolTemplate->Name() : std::string("Destroyed template");
  engine::SceneObject* parentObject = engine::SceneObject::Create(name);
  parentObject->GetTransform().SetParent(&Instance()->GetTransform(), true);
  pool.parent = &parentObject->GetTransform();
  return parentObject->GetTransform();
}

void ObjectPooler::SetPoolSize(engine::SceneObject& poolTemplate, int size) {
  if (FindPool(poolTemplate)) return;
  CreatePool(poolTemplate);
  // A size of 0 or less leaves an empty pool, which then grows on demand.
  for (int i = 0; i < size; ++i) {
    engine::SceneObject* copy = InstantiateHalden(poolTemplate);
    if (copy) FindPool(poolTemplate)->available.emplace_back(copy);
  }
}

engine::SceneObject* ObjectPooler::InstantiateHalden(engine::SceneObject& poolTemplate) {
  CreatePool(poolTemplate);
  Pool& pool = *FindPool(poolTemplate);
  engine::Transform& parent = ParentOf(pool);
  engine::SceneObject* copy = engine::ObjectCloner::Instantiate(poolTemplate, &parent, false);
  if (!copy) return nullptr;
  // The new copy is in neither list yet, hence the 1: with 1 available and 2 in use, the parent
  // becomes "[4] name".
  const size_t count = pool.available.size() + pool.inUse.size() + 1;
  std::string name = "[";
  name.append(std::to_string(count)).append("] ").append(poolTemplate.Name());
  parent.GetSceneObject().SetName(name);
  copy->SetActive(false);
  return copy;
}

engine::SceneObject* ObjectPooler::TakeOrMake(engine::SceneObject& poolTemplate, const engine::Vector3& position,
                                              const engine::Quaternion& rotation, engine::Transform* parent) {
  CreatePool(poolTemplate);
  Pool* pool = FindPool(poolTemplate);
  engine::SceneObject* object = nullptr;
  while (!object && !pool->available.empty()) {
    object = pool->available.front().Get();  // none when destroyed elsewhere: dropped
    pool->available.pop_front();
  }
  if (!object) object = InstantiateHalden(poolTemplate);
  if (!object) return nullptr;
  // Looked up again because making a copy can run other code, and a pool added there may move the
  // vector's contents.
  pool = FindPool(poolTemplate);
  pool->inUse.emplace_back(object);
  engine::Transform& transform = object->GetTransform();
  transform.SetPositionAndRotation(position, rotation);
  transform.SetParent(parent, true);
  // Activated last, so code that runs on activation finds the copy already posed, parented and
  // listed as in use; it can even return itself.
  object->SetActive(true);
  return object;
}

void ObjectPooler::Destroy(engine::SceneObject* obj) {
  if (!obj) {
    engine::Log::Error("The object you want to destroy is null");
    return;
  }
  // A pending delayed return is cancelled first; otherwise it could fire after the copy was handed
  // out again and take it from its new user.
  StopDelayedReturn(obj->GetInstanceId());
  for (Pool& pool : pools) {
    for (auto it = pool.inUse.begin(); it != pool.inUse.end(); ++it) {
      // Only in-use copies match. One returned twice is already in the available queue, so it
      // falls through to the error and is really destroyed; TakeOrMake later drops its empty
      // entry.
      if (it->Get() != obj) continue;
      pool.inUse.erase(it);
      pool.available.emplace_back(obj);
      obj->SetActive(false);
      obj->GetTransform().SetParent(&ParentOf(pool), true);
      return;
    }
  }
  engine::Log::Error(TextOf(*obj) + " stavel not found, destroying", obj);
  engine::Object::Destroy(obj);
}

void ObjectPooler::Destroy(engine::Component* obj) {
  if (!obj) {
    engine::Log::Error("The object you want to destroy is null");
    return;
  }
  Destroy(&obj->GetSceneObject());
}

void ObjectPooler::Destroy(engine::SceneObject* obj, float t) {
  if (!obj) {
    engine::Log::Error("The object you want to destroy is null");
    return;
  }
  // At most one return is pending per object: a call with 5 s followed 1 s later by one with 2 s
  // returns the copy 3 s after the first call.
  StopDelayedReturn(obj->GetInstanceId());
  ObjectPooler* host = Instance();
  const engine::RoutineHandle handle = host->StartRoutine(DestroyDelayed(obj, t));
  // A wait of 0 s still ends on a later frame, so the routine is pending here.
  if (handle) destroyRunnelByObject[obj->GetInstanceId()] = handle;
}

void ObjectPooler::Destroy(engine::Component* obj, float t) {
  if (!obj) {
    engine::Log::Error("The object you want to destroy is null");
    return;
  }
  Destroy(&obj->GetSceneObject(), t);
}

engine::Routine ObjectPooler::DestroyDelayed(engine::SceneObject* obj, float t) {
  // The object may be destroyed during the wait, so a reference is held instead of the raw
  // pointer, and the id is copied now for the erase afterwards.
  const engine::Ref<engine::SceneObject> target(obj);
  const engine::InstanceId id = obj ? obj->GetInstanceId() : 0;
  co_await engine::WaitSeconds{t};
  // This routine is the one recorded: a replacement would have stopped it.
  destroyRunnelByObject.erase(id);
  // The record is erased before this call, so the StopDelayedReturn inside Destroy finds nothing
  // and doesn't stop the routine that is still running.
  Destroy(target.Get());
}

void ObjectPooler::StopDelayedReturn(engine::InstanceId id) {
  const auto it = destroyRunnelByObject.find(id);
  if (it == destroyRunnelByObject.end()) return;
  // Uses the stored reference rather than Instance(), which would create a host just to stop a
  // routine.
  if (ObjectPooler* host = instance.Get()) host->StopRoutine(it->second);
  destroyRunnelByObject.erase(it);
}

void ObjectPooler::ReleasePoolObjects(engine::SceneObject& poolTemplate) {
  Pool* pool = FindPool(poolTemplate);
  if (!pool) {
    engine::Log::Warning("ReleasePoolObjects: " + poolTemplate.Name() + " has no pool", &poolTemplate);
    return;
  }
  // From the last handed out; a copy destroyed elsewhere is only forgotten.
  const std::vector<engine::Ref<engine::SceneObject>> handedOut = pool->inUse;
  // Walks a snapshot, since each Destroy erases from the in-use list. Copies handed out as A, B, C
  // are queued as C, B, A, so C is reused first among them.
  for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it) {
    if (engine::SceneObject* copy = it->Get()) {
      Destroy(copy);
    }
  }
  pool = FindPool(poolTemplate);
  std::erase_if(pool->inUse, [](const engine::Ref<engine::SceneObject>& copy) { return !copy; });
}

void ObjectPooler::ReleaseAllPoolsObjects() {
  // Goes by index and rereads the size each round, because returning copies can run code that adds
  // pools, which would invalidate iterators.
  for (size_t i = 0; i < pools.size(); ++i) {
    if (engine::SceneObject* poolTemplate = pools[i].poolTemplate.Get()) ReleasePoolObjects(*poolTemplate);
  }
}

ObjectPooler::Pool* ObjectPooler::FindPool(const engine::SceneObject& poolTemplate) {
  const auto it = poolIndexByTemplate.find(poolTemplate.GetInstanceId());
  return it == poolIndexByTemplate.end() ? nullptr : &pools[it->second];
}

int ObjectPooler::AvailableCount(const engine::SceneObject& poolTemplate) {
  const Pool* pool = FindPool(poolTemplate);
  return pool ? static_cast<int>(pool->available.size()) : 0;
}

int ObjectPooler::InUseCount(const engine::SceneObject& poolTemplate) {
  const Pool* pool = FindPool(poolTemplate);
  return pool ? static_cast<int>(pool->inUse.size()) : 0;
}

engine::Transform* ObjectPooler::PoolParent(const engine::SceneObject& poolTemplate) {
  const Pool* pool = FindPool(poolTemplate);
  return pool ? pool->parent.Get() : nullptr;
}

// Clears the records only: the host and the copies stay in the scene, and the next Instance()
// searches for a host again.
void ObjectPooler::ResetStaticStateForTests() {
  pools.clear();
  poolIndexByTemplate.clear();
  destroyRunnelByObject.clear();
  instance.Reset();
}

}  // namespace VelkorTools::Core::DesignPatterns
