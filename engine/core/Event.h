#pragma once
// Multicast event (a callback list). Listeners are called in the order added, over a snapshot taken when
// the event is raised, so adding or removing during a raise affects only the next one. A listener bound to
// an engine object is skipped once that object is destroyed. Removal is by identity and takes the last
// occurrence, as delegate removal does. An exception thrown by a listener ends the raise and reaches the
// caller; the frame loop contains it at the callback boundary.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// What makes two listeners "the same": a target plus a method, or a unique token for plain functions.
struct ListenerKey {
  const void* target = nullptr;
  std::array<unsigned char, 16> method{};  // member-function pointer bytes, or zero
  std::string methodName;                   // for designer-bound listeners (target + method by name)
  uint64_t token = 0;                       // for listeners added without a target

  friend bool operator==(const ListenerKey& a, const ListenerKey& b) {
    return a.target == b.target && a.method == b.method && a.methodName == b.methodName && a.token == b.token;
  }
};

// Returned by AddListener; removing by it removes exactly that listener.
struct ListenerHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

uint64_t NextListenerId();

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  struct Listener {
    uint64_t id = 0;
    ListenerKey key;
    Function function;
    Ref<Object> owner;     // skipped once destroyed; empty means "not bound to an object"
    bool hasOwner = false;
    bool persistent = false;  // designer-bound (saved with the scene)
  };

  // A plain function; its identity is its handle.
  ListenerHandle AddListener(Function function) {
    ListenerKey key;
    key.token = NextListenerId();
    return Add(std::move(key), std::move(function), nullptr, false);
  }

  // A plain function bound to an owner: skipped once the owner is destroyed.
  ListenerHandle AddListener(Function function, const Object* owner) {
    ListenerKey key;
    key.token = NextListenerId();
    return Add(std::move(key), std::move(function), owner, false);
  }

  // A member function; its identity is (object, method), so it can be removed the same way.
  template <class C>
  ListenerHandle AddListener(C* object, void (C::*method)(Args...)) {
    return Add(MemberKey(object, method), [object, method](Args... args) { (object->*method)(args...); },
               OwnerOf(object), false);
  }

  // A listener with an explicit identity (used for designer-bound target + method name entries).
  ListenerHandle AddListener(ListenerKey key, Function function, const Object* owner, bool persistent = false) {
    return Add(std::move(key), std::move(function), owner, persistent);
  }

  bool RemoveListener(ListenerHandle handle) {
    for (size_t i = m_listeners->size(); i-- > 0;) {
      if ((*m_listeners)[i].id == handle.id) return RemoveAt(i);
    }
    return false;
  }

  template <class C>
  bool RemoveListener(C* object, void (C::*method)(Args...)) {
    return RemoveListener(MemberKey(object, method));
  }

  // Removes the last listener with this identity.
  bool RemoveListener(const ListenerKey& key) {
    for (size_t i = m_listeners->size(); i-- > 0;) {
      if ((*m_listeners)[i].key == key) return RemoveAt(i);
    }
    return false;
  }

  void RemoveAllListeners() { m_listeners = std::make_shared<std::vector<Listener>>(); }

  void Invoke(Args... args) const {
    if (m_listeners->empty()) return;
    const std::shared_ptr<const std::vector<Listener>> snapshot = m_listeners;
    for (const Listener& listener : *snapshot) {
      if (listener.hasOwner && !listener.owner) continue;
      if (listener.function) listener.function(args...);
    }
  }

  int ListenerCount() const { return static_cast<int>(m_listeners->size()); }
  bool HasListeners() const { return !m_listeners->empty(); }
  const std::vector<Listener>& Listeners() const { return *m_listeners; }

  template <class C>
  static ListenerKey MemberKey(C* object, void (C::*method)(Args...)) {
    static_assert(sizeof(method) <= 16, "member function pointer too large for a listener key");
    ListenerKey key;
    key.target = object;
    std::memcpy(key.method.data(), &method, sizeof(method));
    return key;
  }

 private:
  template <class C>
  static const Object* OwnerOf(C* object) {
    if constexpr (std::is_base_of_v<Object, C>) {
      return object;
    } else {
      return nullptr;
    }
  }

  ListenerHandle Add(ListenerKey key, Function function, const Object* owner, bool persistent) {
    CopyOnWrite();
    Listener l;
    l.id = NextListenerId();
    l.key = std::move(key);
    l.function = std::move(function);
    l.owner = Ref<Object>(const_cast<Object*>(owner));
    l.hasOwner = owner != nullptr;
    l.persistent = persistent;
    m_listeners->push_back(std::move(l));
    return ListenerHandle{m_listeners->back().id};
  }

  bool RemoveAt(size_t index) {
    CopyOnWrite();
    m_listeners->erase(m_listeners->begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }

  // A raise in progress holds the old list; changes go to a fresh copy.
  void CopyOnWrite() {
    if (m_listeners.use_count() > 1) m_listeners = std::make_shared<std::vector<Listener>>(*m_listeners);
  }

  std::shared_ptr<std::vector<Listener>> m_listeners = std::make_shared<std::vector<Listener>>();
};

}  // namespace engine
