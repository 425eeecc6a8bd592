/*
 * Connects a component to the running engine: enabling, routines, named timers and destruction.
 * SetEnabled changes the flag here but leaves OnEnable and OnDisable to Engine, which also keeps
 * the frame lists and the queue of pending starts. The default frame callbacks do no work of their
 * own; the first call from the engine's pass takes the component off that list.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/InvokeTimers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::Name() const { return m_sceneObject ? m_sceneObject->Name() : Object::Name(); }

void Component::SetName(const std::string& name) {
  if (m_sceneObject) {
    m_sceneObject->SetName(name);
  } else {
    Object::SetName(name);
  }
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (enabled) CountWakeOrEnable();
  // Before waking, or on an inactive object, only the flag changes; Engine::Wake reads it when the
  // object is activated. Testing m_woken first also keeps m_sceneObject from being followed before
  // there is one.
  if (!m_woken || !m_sceneObject->ActiveInHierarchy()) return;
  Engine& engine = Engine::Current();
  // m_enableCalled keeps OnEnable and OnDisable strictly paired, even when one of them calls
  // SetEnabled itself.
  if (enabled && !m_enableCalled) {
    engine.Enable(*this);
  } else if (!enabled && m_enableCalled) {
    engine.Disable(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_sceneObject->ActiveInHierarchy()) {
    Log::Error("A routine can't start on " + Name() + ": its object is inactive", this);
    return {};
  }
  return Engine::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() {
  if (m_routineCount > 0) Engine::Current().Routines().StopAllOf(this);
}

void Component::Invoke(const std::string& method, float delay) {
  Engine::Current().GetService<InvokeTimers>().Invoke(*this, method, delay);
}

void Component::InvokeRepeating(const std::string& method, float delay, float period) {
  Engine::Current().GetService<InvokeTimers>().InvokeRepeating(*this, method, delay, period);
}

void Component::CancelInvoke() {
  // FindService rather than GetService, so that cancelling or asking never creates the timer
  // service; without one there is nothing to cancel.
  if (InvokeTimers* timers = Engine::Current().FindService<InvokeTimers>()) timers->CancelAll(*this);
}

void Component::CancelInvoke(const std::string& method) {
  if (InvokeTimers* timers = Engine::Current().FindService<InvokeTimers>()) timers->Cancel(*this, method);
}

bool Component::IsInvoking() const {
  const InvokeTimers* timers = Engine::Current().FindService<InvokeTimers>();
  return timers && timers->IsInvoking(*this);
}

bool Component::IsInvoking(const std::string& method) const {
  const InvokeTimers* timers = Engine::Current().FindService<InvokeTimers>();
  return timers && timers->IsInvoking(*this, method);
}

void Component::DestroyNow() { Engine::Current().DestroyComponentNow(*this); }

void Component::Update() { LeaveFrameCallback(c_callbackUpdate); }
void Component::FixedUpdate() { LeaveFrameCallback(c_callbackPhysicsStep); }
void Component::LateUpdate() { LeaveFrameCallback(c_callbackAfterUpdate); }

void Component::LeaveFrameCallback(uint8_t callback) {
  // The cleared bit keeps AddLive from putting the component back on this list when it is next
  // enabled; the call below removes the entry it has now.
  m_frameCallbacks &= static_cast<uint8_t>(~callback);
  Engine::LeaveFrameListInPass(*this, callback);
}

}  // namespace engine
