#pragma once
// Base of every scene component. The engine calls the protected callbacks, named after when they run.
// A class may declare `static constexpr int c_executionOrder = N;` to run earlier (lower) or later (higher)
// than others in wake, start and per-frame calls; subclasses inherit it by ordinary name lookup.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

// Which per-frame callbacks a component wants; components that need none leave the frame lists.
enum ComponentCallbacks : uint8_t {
  c_callbackUpdate = 1 << 0,
  c_callbackPhysicsStep = 1 << 1,
  c_callbackAfterUpdate = 1 << 2,
  c_callbackAllFrame = c_callbackUpdate | c_callbackPhysicsStep | c_callbackAfterUpdate,
};

class Component : public Object {
 public:
  static constexpr int c_executionOrder = 0;

  Component();
  ~Component() override;

  SceneObject& GetSceneObject() const { return *m_sceneObject; }
  // False only between construction and being added to an object.
  bool HasSceneObject() const { return m_sceneObject != nullptr; }
  const std::string& Name() const override;
  void SetName(const std::string& name) override;
  Transform& GetTransform() const;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasWoken() const { return m_woken; }
  bool HasStarted() const { return m_started; }
  int ExecutionOrder() const { return m_executionOrder; }
  // Creation sequence number: ties in execution order run in this order.
  uint64_t CreationSequence() const { return m_creationSequence; }

  // Component lookups on this component's object (see SceneObject).
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Routines: the first step runs inside this call. They stop when this component is destroyed or its
  // object deactivated; disabling the component alone does not stop them.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Invoke-by-name timers (see InvokeTimers.h): this component's registered method of that name, without
  // arguments, after `delay` seconds of game time, once or every `period` seconds.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float period);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

 protected:
  friend class Engine;
  friend class SceneObject;
  friend class RoutineScheduler;
  friend class Transform;
  friend class Application;
  friend class ContactTracker;  // physics: delivers the contact and trigger callbacks

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Update, FixedUpdate and LateUpdate are overridden in the protected (or public) part of a subclass; the
  // defaults are private below.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // OnCollisionEnter / Stay / Exit and OnTriggerEnter / Stay / Exit are overridden in the protected (or
  // public) part of a subclass; the defaults are private below.
  // The transform's parent changed (UI layout and physics listen to this).
  virtual void OnTransformParentChanged() {}

  // Clear bits in the constructor for callbacks the class never needs, so it stays off the frame lists (the
  // engine reads them when the component joins the lists).
  void SetFrameCallbacks(uint8_t mask) { m_frameCallbacks = mask; }

  void DestroyNow() override;

 private:
  // Per-frame callbacks. The defaults are private, so an override can't call them and only the engine's
  // pass over a frame list reaches them: each one takes the component off that list for good, as its class
  // has nothing to do in the callback. A frame thus walks only the components whose class does something
  // in the callback. Out of line, so that the pass makes one plain virtual call per component rather than
  // testing for the default first.
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  void LeaveFrameCallback(uint8_t callback);

  // Contact and trigger callbacks. The defaults are private, so an override can't call them: each one only
  // notes that the component ignores its callback, and the physics layer stops calling it there.
  virtual void OnCollisionEnter(const Collision& /*collision*/) { IgnoreContactCallback(c_collisionEnter); }
  virtual void OnCollisionStay(const Collision& /*collision*/) { IgnoreContactCallback(c_collisionStay); }
  virtual void OnCollisionExit(const Collision& /*collision*/) { IgnoreContactCallback(c_collisionExit); }
  virtual void OnTriggerEnter(Collider& /*other*/) { IgnoreContactCallback(c_triggerEnter); }
  virtual void OnTriggerStay(Collider& /*other*/) { IgnoreContactCallback(c_triggerStay); }
  virtual void OnTriggerExit(Collider& /*other*/) { IgnoreContactCallback(c_triggerExit); }
  // One bit per contact or trigger callback, for the note of which ones this component ignores.
  enum ContactCallback : uint8_t {
    c_collisionEnter = 1 << 0,
    c_collisionStay = 1 << 1,
    c_collisionExit = 1 << 2,
    c_triggerEnter = 1 << 3,
    c_triggerStay = 1 << 4,
    c_triggerExit = 1 << 5,
  };
  void IgnoreContactCallback(ContactCallback callback) { m_ignoredContactCallbacks |= callback; }
  bool IgnoresContactCallback(ContactCallback callback) const { return (m_ignoredContactCallbacks & callback) != 0; }
  // Counts the components that woke or were enabled, the only ways one turns woken and enabled: while the
  // count stands, no component that was not both when it was read is both now.
  static uint64_t WakesAndEnables() { return s_wakesAndEnables; }
  static void CountWakeOrEnable() { ++s_wakesAndEnables; }
  static inline uint64_t s_wakesAndEnables = 0;

  SceneObject* m_sceneObject = nullptr;
  uint64_t m_creationSequence = 0;
  int m_executionOrder = 0;
  // Index in each of the engine's frame lists (update, physics step, after-update), -1 when absent.
  int m_frameListIndex[3] = {-1, -1, -1};
  int m_pendingStartIndex = -1;
  int m_allIndex = -1;        // index in the engine's creation-order list of all components
  int m_routineCount = 0;
  uint8_t m_frameCallbacks = c_callbackAllFrame;
  uint8_t m_ignoredContactCallbacks = 0;  // contact and trigger callbacks whose default ran
  bool m_enabled = true;
  bool m_woken = false;
  bool m_started = false;
  bool m_enableCalled = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
// Inline: components ask for their transform and state many times a frame.
inline Transform& Component::GetTransform() const { return m_sceneObject->GetTransform(); }
inline bool Component::IsActiveAndEnabled() const { return m_enabled && m_sceneObject->ActiveInHierarchy(); }

template <class T> T* Component::GetComponent() const { return m_sceneObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_sceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return m_sceneObject->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return m_sceneObject->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return m_sceneObject->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
