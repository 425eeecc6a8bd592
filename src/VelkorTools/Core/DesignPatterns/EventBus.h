#pragma once
// The process-wide event bus: one event object per event class, created on first use. An event class
// derives from EventBus::EventBusAction<> (no argument) or EventBus::EventBusAction<T> (one argument) and
// has a public constructor without arguments. Publisher and listeners both ask EventBus::Get<A>().
#include <map>
#include <memory>
#include <typeindex>

#include "VelkorTools/Core/DesignPatterns/ClassName.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace VelkorTools::Core::DesignPatterns {

namespace Helpers {
// The value type of the registry.
class BaseEventBusAction {
 public:
  virtual ~BaseEventBusAction() = default;
  virtual int ListenerCount() const = 0;
};
}  // namespace Helpers

class EventBus {
 public:
  // Listeners are called in the order added, over a snapshot taken when Invoke begins; a listener's
  // exception ends the call and reaches the publisher; removal takes the last occurrence of a listener;
  // a listener bound to a destroyed component is skipped.
  template <class... T>
  class EventBusAction : public Helpers::BaseEventBusAction {
    static_assert(sizeof...(T) <= 1, "an event carries at most one argument");

   public:
    using Handler = typename engine::Event<T...>::Function;

    engine::ListenerHandle AddListener(Handler handler) { return m_callback.AddListener(std::move(handler)); }
    engine::ListenerHandle AddListener(Handler handler, const engine::Object* owner) {
      return m_callback.AddListener(std::move(handler), owner);
    }
    template <class C>
    engine::ListenerHandle AddListener(C* object, void (C::*method)(T...)) {
      return m_callback.AddListener(object, method);
    }
    void RemoveListener(engine::ListenerHandle handle) { m_callback.RemoveListener(handle); }
    template <class C>
    void RemoveListener(C* object, void (C::*method)(T...)) {
      m_callback.RemoveListener(object, method);
    }
    void RemoveAllListener() { m_callback.RemoveAllListeners(); }
    void Invoke(T... argument) { m_callback.Invoke(argument...); }
    int ListenerCount() const override { return m_callback.ListenerCount(); }

   private:
    engine::Event<T...> m_callback;
  };

  template <class A>
  static A& Get() {
    return Hub().Get<A>();
  }

  // Registers a new event object of class A; a second registration logs an error and returns the first.
  template <class A>
  static Helpers::BaseEventBusAction& Bind() {
    return Hub().Bind<A>();
  }

  // Listeners of every event on the bus: the bus lives as long as the process, so a long run must
  // not pile them up.
  static int ListenerCount() {
    int listeners = 0;
    for (const auto& entry : Hub().m_eventBusActions) listeners += entry.second->ListenerCount();
    return listeners;
  }

  // Forgets every event object (tests only: the bus lives as long as the process).
  static void ResetForTests() { Hub().m_eventBusActions.clear(); }

 private:
  class EventBusHub {
   public:
    template <class A>
    A& Get() {
      auto it = m_eventBusActions.find(std::type_index(typeid(A)));
      if (it != m_eventBusActions.end()) return static_cast<A&>(*it->second);
      return static_cast<A&>(Bind<A>());
    }

    template <class A>
    Helpers::BaseEventBusAction& Bind() {
      const std::type_index key(typeid(A));
      auto it = m_eventBusActions.find(key);
      if (it != m_eventBusActions.end()) {
        engine::Log::Error("EventBusAction already registered for type " + ClassNameOf<A>());
        return *it->second;
      }
      auto created = std::make_unique<A>();
      Helpers::BaseEventBusAction& ref = *created;
      m_eventBusActions.emplace(key, std::move(created));
      return ref;
    }

    std::map<std::type_index, std::unique_ptr<Helpers::BaseEventBusAction>> m_eventBusActions;
  };

  static EventBusHub& Hub() {
    static EventBusHub hub;
    return hub;
  }
};

}  // namespace VelkorTools::Core::DesignPatterns
