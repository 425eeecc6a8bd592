#pragma once
// Base of every engine object: scene objects, components and data assets. Each has an instance id that is
// never reused and a slot in the weak-handle table for as long as it lives.
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/ObjectTable.h"

namespace engine {

using InstanceId = int64_t;

// "std::runtime_error" style name of a type, for logs.
std::string DemangledTypeName(const std::type_info& type);

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  InstanceId GetInstanceId() const { return m_instanceId; }
  // A component's name is its scene object's name.
  virtual const std::string& Name() const { return m_name; }
  virtual void SetName(const std::string& name) { m_name = name; }

  // True between a deferred destroy request and the end of the frame that applies it.
  bool IsPendingDestroy() const { return m_pendingDestroy; }

  ObjectSlotHandle SlotHandle() const { return m_slot; }

  // Destroys at the end of the current frame (after `delay` seconds of game time when positive).
  // Destroying twice is a no-op.
  static void Destroy(Object* object, float delay = 0.0f);
  // Destroys now: callbacks run and the object is gone when this returns.
  static void DestroyImmediate(Object* object);

 protected:
  friend class Engine;
  // Runs the destruction of this kind of object (callbacks, unlinking) and deletes it.
  virtual void DestroyNow();

 private:
  InstanceId m_instanceId;
  ObjectSlotHandle m_slot;
  std::string m_name;
  bool m_pendingDestroy = false;
};

}  // namespace engine
