// The handler: one live instance, polling only once switched on, delayed activation; the listener base.
#include "TouchFixture.h"
#include "VelkorTools/TouchInput/BaseTouchInput.h"

namespace touch_test {
namespace {

// Runs the touch handler and the listener base on scripted fingers, with frames stepped by hand. A
// script is queued first and Play then steps until it has run out, so the checks see the finished
// gesture. The handler and its manager are reached through statics, which the fixture resets
// before and after each test.
TEST_F(TouchFixture, ANewerHandlerReplacesTheOlderByDestroyingItsObject) {
  TouchInputHandler* first = MakeHandler();
  const engine::Ref<engine::SceneObject> firstObject(&first->GetSceneObject());
  TouchInputHandler* second = MakeHandler();
  EXPECT_EQ(TouchInputHandler::INSTANCE(), second);
  engine.Step();
  EXPECT_FALSE(firstObject);
}

TEST_F(TouchFixture, PollingStartsOnlyWhenSwitchedOn) {
  TouchInputHandler* handler = MakeHandler(false);
  RecordEvents();
  script->Tap(0, {100, 100});
  Play();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(handler->IsInputActive());

  handler->SetActiveWithDelay(true, 0.5f);
  // Twenty frames are a third of a second, short of the 0.5 s delay; forty are past it.
  engine.RunFrames(20);
  EXPECT_FALSE(handler->IsInputActive());
  engine.RunFrames(20);
  EXPECT_TRUE(handler->IsInputActive());
  // SetActive stops a pending delayed change.
  handler->SetActiveWithDelay(false, 0.1f);
  handler->SetActive(true);
  // Long enough for the 0.1 s switch-off to have happened, had it still been pending.
  engine.RunFrames(20);
  EXPECT_TRUE(handler->IsInputActive());

  script->Tap(0, {100, 100});
  Play();
  EXPECT_EQ(Count("tap"), 1);
}

class Listener : public BaseTouchInput {
 public:
  std::vector<std::string> calls;

 protected:
  void OnDown(const FingerTouch&) override { calls.push_back("down"); }
  void OnHeld(const FingerTouch&) override { calls.push_back("held"); }
  void OnUp(const FingerTouch&) override { calls.push_back("up"); }
  void OnTap(const FingerTouch&) override { calls.push_back("tap"); }
  void OnSwipe(const SwipeInfo&) override { calls.push_back("swipe"); }
};

TEST_F(TouchFixture, BaseTouchInputListensWhileEnabled) {
  MakeHandler();
  Listener* listener = engine::SceneObject::Create("listener")->AddComponent<Listener>();
  script->Press(0, {500, 100});
  // This quick 600 px move also makes a swipe, which is raised last, after the up.
  script->Move(0, {500, 700}, 2);
  script->Release(0);
  Play();
  // Two held frames are under the 0.1 s tap threshold: a tap as well.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"down", "held", "held", "tap", "up", "swipe"}));
  listener->SetEnabled(false);
  listener->calls.clear();
  script->Tap(0, {100, 100});
  Play();
  EXPECT_TRUE(listener->calls.empty());
}

}  // namespace
}  // namespace touch_test
