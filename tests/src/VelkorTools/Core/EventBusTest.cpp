// The event bus: one object per event class, snapshot invocation, last-occurrence removal, skipped dead owners.
#include <gtest/gtest.h>

#include <vector>

#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace EventBusTests {

using VelkorTools::Core::DesignPatterns::EventBus;

// Covers how listeners are added, called and removed on event objects that the bus keeps one of
// per class. The bus is static, so SetUp resets it before every test; otherwise listeners and
// registrations would carry over. The template arguments of EventBusAction are the parameters of
// Invoke. A listener is either a callable, removed through its handle, or an object with a member
// function, removed by naming the same pair.
class Ping : public EventBus::EventBusAction<> {};

// An event class nested in a registered class, as the game's level declares its finish event.
class Board : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Board>& type) { type.Name("EventBusTests.Board"); }
  class OnCleared : public EventBus::EventBusAction<> {};
};
class Scored : public EventBus::EventBusAction<int> {};

struct Recorder {
  std::vector<int>* seen;
  void OnScored(int v) { seen->push_back(v); }
};

class EventBusTest : public ::testing::Test {
 protected:
  void SetUp() override { EventBus::ResetForTests(); }
};

TEST_F(EventBusTest, GetReturnsOneObjectAndASecondBindLogsAnError) {
  engine::LogCapture capture;
  Ping& first = EventBus::Get<Ping>();
  EXPECT_EQ(&EventBus::Get<Ping>(), &first);
  EXPECT_TRUE(capture.Entries().empty());
  // Bind on a known class logs the error but still returns the existing object, so references
  // taken earlier stay the right ones.
  EXPECT_EQ(&EventBus::Bind<Ping>(), &first);
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "EventBusAction already registered for type EventBusTests.Ping"));
  // Registering the outer class gives the nested event its readable name in the message: the
  // registered name, a plus sign, then OnCleared.
  engine::TypeRegistry::Global().Register<Board>();
  EventBus::Get<Board::OnCleared>();
  EventBus::Bind<Board::OnCleared>();
  EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                               "EventBusAction already registered for type EventBusTests.Board+OnCleared"));
}

TEST_F(EventBusTest, HandlerAddedTwiceAndRemovedOnceIsCalledOncePerInvoke) {
  std::vector<int> seen;
  Recorder r{&seen};
  Scored& scored = EventBus::Get<Scored>();
  scored.Invoke(0);  // no listener: nothing happens
  scored.AddListener(&r, &Recorder::OnScored);
  scored.AddListener(&r, &Recorder::OnScored);
  // Removes one of the two equal entries. Removing both would leave seen empty, removing none
  // would give {7, 7}.
  scored.RemoveListener(&r, &Recorder::OnScored);
  scored.Invoke(7);
  EXPECT_EQ(seen, std::vector<int>{7});
}

TEST_F(EventBusTest, ListenerRemovingItselfIsStillCalledInThatInvoke) {
  Ping& ping = EventBus::Get<Ping>();
  int calls = 0;
  // Declared before the lambda, which captures it by reference and reads it only during Invoke,
  // after AddListener has filled it in.
  engine::ListenerHandle self;
  self = ping.AddListener([&] {
    ++calls;
    ping.RemoveListener(self);
  });
  ping.Invoke();
  ping.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST_F(EventBusTest, ListenerOfADestroyedComponentIsSkipped) {
  engine::Engine engine;
  class Listener : public engine::Component {
   public:
    int calls = 0;
    void OnPing() { ++calls; }
  };
  Listener* l = engine::SceneObject::Create("l")->AddComponent<Listener>();
  int plain = 0;
  Ping& ping = EventBus::Get<Ping>();
  ping.AddListener(l, &Listener::OnPing);
  ping.AddListener([&plain] { ++plain; });
  // From here on l must not be read, so the test checks the plain listener instead: it is reached
  // although the entry before it has lost its owner.
  engine::Object::DestroyImmediate(&l->GetSceneObject());
  ping.Invoke();
  EXPECT_EQ(plain, 1);
}

TEST_F(EventBusTest, AListenersErrorReachesThePublisher) {
  Scored& scored = EventBus::Get<Scored>();
  int later = 0;
  scored.AddListener([](int) { throw std::runtime_error("listener failed"); });
  scored.AddListener([&later](int) { ++later; });
  EXPECT_THROW(scored.Invoke(1), std::runtime_error);
  // The exception leaves Invoke at the first listener, so those added after it aren't called.
  EXPECT_EQ(later, 0);
}

}  // namespace EventBusTests
