#pragma once
// Designer-bound event lists: resolving a (target, method name) entry to a callable through the registry,
// and reading and replacing the entries of an Event.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reflect/PersistentCall.h"
#include "engine/reflect/Value.h"

namespace engine {

// Calls the target's registered method: one without parameters, or one taking the event's arguments.
// Empty (with a warning) when the target is absent or has no such method.
std::function<void(const std::vector<Value>&)> ResolvePersistentCall(const PersistentCall& call, int argumentCount);

template <class T>
Value ToValue(const T& value);

// The designer-bound entries of an event, in the order added.
template <class... Args>
std::vector<PersistentCall> PersistentCallsOf(const Event<Args...>& event) {
  std::vector<PersistentCall> calls;
  for (const auto& listener : event.Listeners()) {
    if (listener.persistent) calls.push_back(PersistentCall{listener.owner, listener.key.methodName});
  }
  return calls;
}

// Replaces the designer-bound entries of an event (listeners added in code stay). Entries whose method
// can't be resolved are kept, inert, so that they write back unchanged.
template <class... Args>
void SetPersistentCalls(Event<Args...>& event, const std::vector<PersistentCall>& calls) {
  std::vector<ListenerKey> old;
  for (const auto& listener : event.Listeners()) {
    if (listener.persistent) old.push_back(listener.key);
  }
  for (const ListenerKey& key : old) event.RemoveListener(key);
  for (const PersistentCall& call : calls) {
    ListenerKey key;
    key.target = call.target.Get();
    key.methodName = call.method;
    std::function<void(Args...)> function;
    if (auto resolved = ResolvePersistentCall(call, static_cast<int>(sizeof...(Args)))) {
      function = [resolved](Args... args) { resolved(std::vector<Value>{ToValue(args)...}); };
    }
    event.AddListener(std::move(key), std::move(function), call.target.Get(), true);
  }
}

}  // namespace engine
