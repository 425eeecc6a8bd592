// Multicast events and the log's message event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "support/StderrCapture.h"

using namespace engine;

namespace {

// Logs each call as name plus value, so listener a raised with 1 adds "a1". The out vector is
// borrowed and must outlive the raises.
struct Listener {
  std::vector<std::string>* out;
  std::string name;
  void OnRaised(int v) { out->push_back(name + std::to_string(v)); }
};

TEST(EventTest, SnapshotOrderAndRemovalOfTheLastOccurrence) {
  std::vector<std::string> out;
  Event<int> e;
  Listener a{&out, "a"}, b{&out, "b"};
  e.AddListener(&a, &Listener::OnRaised);
  e.AddListener(&b, &Listener::OnRaised);
  // The same object and method may be registered twice, and each registration gets its own call,
  // which is why "a1" appears twice in the first raise.
  e.AddListener(&a, &Listener::OnRaised);
  e.AddListener([&](int) {
    // Changes during a raise affect the next one only.
    e.RemoveListener(&b, &Listener::OnRaised);
    out.push_back("x");
  });
  e.Invoke(1);
  EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1", "x"}));
  out.clear();
  // The first raise already took b out, leaving a, a, x. In the next raise the lambda asks to
  // remove b again, and that changes nothing.
  e.RemoveListener(&a, &Listener::OnRaised);  // the last occurrence: order becomes a, x
  e.Invoke(2);
  EXPECT_EQ(out, (std::vector<std::string>{"a2", "x"}));
}

TEST(EventTest, ListenerBoundToADestroyedObjectIsSkipped) {
  Engine engine;
  class Owner : public Component {
   public:
    int calls = 0;
    void OnRaised() { ++calls; }
  };
  Owner* owner = SceneObject::Create("o")->AddComponent<Owner>();
  int plain = 0;
  Event<> e;
  e.AddListener(owner, &Owner::OnRaised);
  // The second argument ties the lambda to owner's life, though the lambda itself never touches
  // owner.
  e.AddListener([&plain] { ++plain; }, owner);
  e.Invoke();
  EXPECT_EQ(owner->calls, 1);
  Object::DestroyImmediate(&owner->GetSceneObject());
  e.Invoke();
  // The count stays at 1 from the first raise. Only plain is checked here because owner died with
  // its scene object and its calls field can no longer be read.
  EXPECT_EQ(plain, 1);
}

TEST(EventTest, ListenerExceptionEndsTheRaiseAndReachesTheCaller) {
  Event<> e;
  int after = 0;
  e.AddListener([] { throw std::runtime_error("x"); });
  e.AddListener([&after] { ++after; });
  EXPECT_THROW(e.Invoke(), std::runtime_error);
  // The throwing listener was added first, so the raise ended before the second one had its turn.
  EXPECT_EQ(after, 0);
}

TEST(LogTest, LinesLoggedByAListenerAreQueuedNotRecursed) {
  LogCapture capture;
  std::vector<std::string> seen;
  int depth = 0;
  ListenerHandle h = Log::MessageReceived().AddListener(
      [&](const std::string& message, const std::string&, LogType type) {
        ++depth;
        // Dispatching the nested warning recursively would enter this lambda again before the
        // decrement, and depth would be 2.
        EXPECT_EQ(depth, 1);
        seen.push_back(std::string(LogTypeName(type)) + ":" + message);
        if (message == "first") Log::Warning("from listener");
        --depth;
      });
  Log::Info("first");
  Log::Error("second");
  // The lambda captures locals of this test by reference, so it must leave the log's event before
  // they go out of scope.
  Log::MessageReceived().RemoveListener(h);
  // The queued warning comes after the message that caused it and ahead of the later error.
  EXPECT_EQ(seen, (std::vector<std::string>{"Log:first", "Warning:from listener", "Error:second"}));
}

TEST(LogTest, ListenersMayLeaveDuringDispatch) {
  LogCapture capture;
  int calls = 0;
  // Declared before the lambda so that it can be captured by reference; it is assigned before the
  // first message is logged, so the lambda sees the real handle.
  ListenerHandle self;
  self = Log::MessageReceived().AddListener([&](const std::string&, const std::string&, LogType) {
    ++calls;
    Log::MessageReceived().RemoveListener(self);
  });
  Log::Info("a");
  Log::Info("b");
  EXPECT_EQ(calls, 1);
  // The capture still gets both lines, so a listener leaving in mid-dispatch costs the others
  // nothing.
  EXPECT_EQ(capture.Entries().size(), 2u);
}

TEST(LogTest, AWarningOrErrorRepeatedWordForWordIsWrittenOnceThenWithItsCount) {
  Engine engine;  // counts afresh
  // The echo setting outlives this test, so the old value is kept and put back afterwards.
  const bool echo = Log::EchoToStderr();
  Log::SetEchoToStderr(true);
  int raised = 0;
  const ListenerHandle listener = Log::MessageReceived().AddListener(
      [&raised](const std::string&, const std::string&, LogType) { ++raised; });
  const std::string written = qel_test_support::StderrWhile([] {
    // A thousand equal errors give four written lines: the 1st, 10th, 100th and 1000th.
    for (int i = 0; i < 1000; ++i) Log::Error("the template Knight is broken");
    for (int i = 0; i < 2; ++i) Log::Info("AddMergeElement Piece");  // ordinary lines are all written
    Log::Warning("the template Knight is broken");                   // another kind counts on its own
  });
  Log::MessageReceived().RemoveListener(listener);
  Log::SetEchoToStderr(echo);
  EXPECT_EQ(written,
            "[Error] the template Knight is broken\n"
            "[Error] the template Knight is broken (10 times so far)\n"
            "[Error] the template Knight is broken (100 times so far)\n"
            "[Error] the template Knight is broken (1000 times so far)\n"
            "[Log] AddMergeElement Piece\n"
            "[Log] AddMergeElement Piece\n"
            "[Warning] the template Knight is broken\n");
  EXPECT_EQ(raised, 1000 + 2 + 1);  // listeners (the inspector, captures) get every line
}

}  // namespace
