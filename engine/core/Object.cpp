/*
 * Gives each engine object its id and weak-handle slot at construction and hands the slot back at
 * destruction. Destroy leaves the timing to the current engine; the immediate paths go straight to
 * the virtual DestroyNow, so a derived kind can do its own teardown before deletion.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {
namespace {
InstanceId g_nextInstanceId = 1;
}

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

uint64_t NextListenerId() {
  static uint64_t next = 1;
  return next++;
}

Object::Object() : m_instanceId(g_nextInstanceId++) { m_slot = ObjectTable::Register(this); }

Object::~Object() { ObjectTable::Unregister(m_slot); }

void Object::DestroyNow() { delete this; }

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  if (Engine* engine = Engine::CurrentOrNull()) {
    engine->DestroyDeferred(object, delay);
  } else {
    // Without an engine there is no frame end to wait for, so the delay is ignored.
    object->DestroyNow();
  }
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  object->DestroyNow();
}

}  // namespace engine
