// Wake, enable, start, update order; activation cascades; execution order; disabled before destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

std::vector<std::string> g_trace;

class Tracer : public Component {
 public:
  std::string tag = "t";

 protected:
  void Awake() override { g_trace.push_back(tag + ".Awake"); }
  void OnEnable() override { g_trace.push_back(tag + ".OnEnable"); }
  void Start() override { g_trace.push_back(tag + ".Start"); }
  void Update() override { g_trace.push_back(tag + ".Update"); }
  void LateUpdate() override { g_trace.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_trace.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_trace.push_back(tag + ".OnDestroy"); }
  void OnApplicationQuit() override { g_trace.push_back(tag + ".Quit"); }
};

class EarlyTracer : public Tracer {
 public:
  static constexpr int c_executionOrder = -1000;
};

// Inherits the execution order of its base by ordinary name lookup.
class EarlyChild : public EarlyTracer {};

class LateTracer : public Tracer {
 public:
  static constexpr int c_executionOrder = 90;
};

template <class T>
T* AddTracer(SceneObject* o, const std::string& tag) {
  T* t = o->AddComponent<T>();
  t->tag = tag;
  return t;
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_trace.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, AddWakesAtOnceThenStartsBeforeFirstUpdate) {
  SceneObject* o = SceneObject::Create("a");
  Tracer* t = o->AddComponent<Tracer>();
  // Awake and OnEnable ran inside AddComponent with the default tag.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
  t->tag = "a";
  engine.Step();
  engine.Step();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"t.Awake", "t.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivation) {
  SceneObject* o = SceneObject::Create("a");
  o->SetActive(false);
  Tracer* t = o->AddComponent<Tracer>();
  engine.Step();
  EXPECT_TRUE(g_trace.empty());
  EXPECT_FALSE(t->HasWoken());
  o->SetActive(true);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(LifecycleTest, ActivationCascadesThroughChildren) {
  SceneObject* parent = SceneObject::Create("p");
  SceneObject* child = SceneObject::Create("c");
  child->GetTransform().SetParent(&parent->GetTransform());
  AddTracer<Tracer>(parent, "p");
  AddTracer<Tracer>(child, "c");
  g_trace.clear();

  parent->SetActive(false);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());

  g_trace.clear();
  child->SetActive(false);  // no change in hierarchy: no callbacks
  parent->SetActive(true);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"p.OnEnable"}));
  child->SetActive(true);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrderInStartAndUpdate) {
  SceneObject* o = SceneObject::Create("a");
  AddTracer<LateTracer>(o, "late");
  AddTracer<Tracer>(o, "plain1");
  AddTracer<EarlyChild>(o, "early");
  AddTracer<Tracer>(o, "plain2");
  g_trace.clear();
  engine.Step();
  const std::vector<std::string> expected{"early.Start", "plain1.Start", "plain2.Start", "late.Start",
                                          "early.Update", "plain1.Update", "plain2.Update", "late.Update",
                                          "early.LateUpdate", "plain1.LateUpdate", "plain2.LateUpdate",
                                          "late.LateUpdate"};
  EXPECT_EQ(g_trace, expected);
}

TEST_F(LifecycleTest, WakeBatchRunsInExecutionOrder) {
  engine.BeginWakeBatch();
  SceneObject* a = SceneObject::Create("a");
  AddTracer<LateTracer>(a, "camera");
  SceneObject* b = SceneObject::Create("b");
  AddTracer<Tracer>(b, "plain");
  AddTracer<EarlyTracer>(b, "manager");
  EXPECT_TRUE(g_trace.empty());
  engine.EndWakeBatch();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"manager.Awake", "manager.OnEnable", "plain.Awake",
                                               "plain.OnEnable", "camera.Awake", "camera.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
  SceneObject* o = SceneObject::Create("a");
  Tracer* t = AddTracer<Tracer>(o, "a");
  t->SetEnabled(false);
  g_trace.clear();
  engine.Step();
  EXPECT_TRUE(g_trace.empty());
  t->SetEnabled(true);
  engine.Step();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledRunsBeforeDestroyedAndQuitReachesEveryone) {
  SceneObject* o = SceneObject::Create("a");
  AddTracer<Tracer>(o, "a");
  SceneObject* off = SceneObject::Create("off");
  Tracer* disabled = AddTracer<Tracer>(off, "off");
  disabled->SetEnabled(false);
  g_trace.clear();
  engine.NotifyQuit();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.Quit", "off.Quit"}));
  g_trace.clear();
  Object::DestroyImmediate(o);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST(EngineTeardownTest, QuitReachesEveryComponentBeforeAnythingIsDestroyed) {
  g_trace.clear();
  {
    Engine engine;
    AddTracer<Tracer>(SceneObject::Create("a"), "a");
    AddTracer<Tracer>(SceneObject::Create("b"), "b");
    g_trace.clear();
  }
  ASSERT_EQ(g_trace.size(), 6u);
  EXPECT_EQ(g_trace[0], "a.Quit");
  EXPECT_EQ(g_trace[1], "b.Quit");
  EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "a.OnDestroy"), 1);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  class Spawner : public Component {
   protected:
    void Update() override {
      if (!spawned) {
        spawned = true;
        AddTracer<Tracer>(&GetSceneObject(), "late-added");
      }
    }
    bool spawned = false;
  };
  SceneObject* o = SceneObject::Create("a");
  o->AddComponent<Spawner>();
  engine.Step();
  // Not started this frame: no after-update for it yet.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
  engine.Step();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"t.Awake", "t.OnEnable", "late-added.Start", "late-added.Update",
                                               "late-added.LateUpdate"}));
}

// However a component is enabled, its first per-frame callback comes after its Start, and from then on it
// takes every callback of its class; one that turns itself off in Start takes none until turned on again.
TEST(FrameCallbackTest, NoPerFrameCallbackComesBeforeStartWheneverTheComponentIsEnabled) {
  class Physical : public Tracer {
   public:
    bool offInStart = false;

   protected:
    void Start() override {
      Tracer::Start();
      if (offInStart) SetEnabled(false);
    }
    void FixedUpdate() override { g_trace.push_back(tag + ".FixedUpdate"); }
  };
  // Turns the target on from the callback it is told to.
  class Switcher : public Component {
   public:
    Component* target = nullptr;
    std::string when;

   protected:
    void FixedUpdate() override { SwitchIf("FixedUpdate"); }
    void Update() override { SwitchIf("Update"); }
    void LateUpdate() override { SwitchIf("LateUpdate"); }

   private:
    void SwitchIf(const std::string& callback) {
      if (callback == when && target) std::exchange(target, nullptr)->SetEnabled(true);
    }
  };
  struct Case {
    std::string when;  // the switcher's callback that turns the target on, in the second frame
    bool offInStart;
    std::vector<std::string> secondFrame, thirdFrame;
  };
  const std::vector<std::string> everyCallback = {"x.FixedUpdate", "x.Update", "x.LateUpdate"};
  const std::vector<Case> cases = {
      {"FixedUpdate", false, {"x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}, everyCallback},
      {"Update", false, {"x.OnEnable"}, {"x.Start", "x.Update", "x.LateUpdate"}},
      {"LateUpdate", false, {"x.OnEnable"}, {"x.Start", "x.Update", "x.LateUpdate"}},
      {"FixedUpdate", true, {"x.OnEnable", "x.Start", "x.OnDisable"}, {}},
  };
  for (const Case& c : cases) {
    g_trace.clear();
    EngineSettings settings;
    settings.frameSeconds = 0.02;  // one physics step a frame
    Engine engine(settings);
    SceneObject* o = SceneObject::Create("a");
    Switcher* switcher = o->AddComponent<Switcher>();
    Physical* target = AddTracer<Physical>(o, "x");
    target->offInStart = c.offInStart;
    target->SetEnabled(false);
    engine.Step();
    switcher->target = target;
    switcher->when = c.when;
    for (const std::vector<std::string>* expected : {&c.secondFrame, &c.thirdFrame}) {
      g_trace.clear();
      engine.Step();
      EXPECT_EQ(g_trace, *expected) << c.when << (c.offInStart ? ", off in Start" : "");
    }
    if (!c.offInStart) continue;
    // Started already: turned on again, it takes every callback from the next frame on, with no second Start.
    target->SetEnabled(true);
    g_trace.clear();
    engine.Step();
    EXPECT_EQ(g_trace, everyCallback);
  }
}

// Each per-frame callback reaches the components whose class acts in it, in execution then creation order,
// whatever the others do; a class without any per-frame callback leaves the frame lists.
TEST(FrameCallbackTest, EachCallbackReachesTheClassesThatActInItInRunOrder) {
  class Physical : public Tracer {
   protected:
    void FixedUpdate() override { g_trace.push_back(tag + ".FixedUpdate"); }
    void Update() override {}  // an empty override is still called
  };
  class UpdateOnly : public Component {
   public:
    std::string tag;

   protected:
    void Update() override { g_trace.push_back(tag + ".Update"); }
  };
  class Idle : public Component {};
  g_trace.clear();
  EngineSettings settings;
  settings.frameSeconds = 0.02;  // one physics step a frame
  Engine engine(settings);
  SceneObject* o = SceneObject::Create("a");
  AddTracer<Tracer>(o, "plain");
  AddTracer<Physical>(o, "physical");
  o->AddComponent<Idle>();
  UpdateOnly* updater = o->AddComponent<UpdateOnly>();
  updater->tag = "updater";
  AddTracer<EarlyTracer>(o, "early");
  engine.Step();
  for (int frame = 0; frame < 2; ++frame) {
    // Leaving and joining again keeps a component on the lists of its class only, in its place.
    updater->SetEnabled(false);
    updater->SetEnabled(true);
    g_trace.clear();
    engine.Step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"physical.FixedUpdate", "early.Update", "plain.Update",
                                                 "updater.Update", "early.LateUpdate", "plain.LateUpdate",
                                                 "physical.LateUpdate"}))
        << "frame " << frame;
  }
  EXPECT_EQ(engine.LiveComponentCount(), 4u);  // the idle one left every list once it met each callback
}

// A component destroyed by its own callback, or by the one before it, is never called again nor touched.
TEST_F(LifecycleTest, ComponentsDestroyedDuringAPassAreSkippedSafely) {
  class Destroyer : public Tracer {
   public:
    Component* victim = nullptr;

   protected:
    void Update() override {
      Tracer::Update();
      Object::DestroyImmediate(victim ? victim : this);
    }
  };
  SceneObject* o = SceneObject::Create("a");
  AddTracer<Destroyer>(o, "self");
  Destroyer* killer = AddTracer<Destroyer>(o, "killer");
  Tracer* victim = AddTracer<Tracer>(o, "victim");
  AddTracer<Tracer>(o, "after");
  killer->victim = victim;
  g_trace.clear();
  engine.Step();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"self.Start", "killer.Start", "victim.Start", "after.Start",
                                               "self.Update", "self.OnDisable", "self.OnDestroy", "killer.Update",
                                               "victim.OnDisable", "victim.OnDestroy", "after.Update",
                                               "killer.LateUpdate", "after.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedWithItsKindAndLoopGoesOn) {
  class Thrower : public Component {
   protected:
    void Update() override { throw std::runtime_error("boom"); }
  };
  LogCapture capture;
  SceneObject* o = SceneObject::Create("a");
  o->AddComponent<Thrower>();
  AddTracer<Tracer>(o, "after");
  g_trace.clear();
  engine.Step();
  EXPECT_TRUE(capture.Contains(LogType::Exception, "std::runtime_error: boom"));
  EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "after.Update"), g_trace.end());
}

TEST_F(LifecycleTest, FindSkipsInactiveObjectsAndKeepsCreationOrder) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* c = SceneObject::Create("c");
  Tracer* ta = AddTracer<Tracer>(a, "a");
  Tracer* tb = AddTracer<Tracer>(b, "b");
  Tracer* tc = AddTracer<Tracer>(c, "c");
  tb->SetEnabled(false);  // disabled components are still found
  a->SetActive(false);
  EXPECT_EQ(FindFirstObjectOfType<Tracer>(), tb);
  EXPECT_EQ(FindObjectsOfType<Tracer>(), (std::vector<Tracer*>{tb, tc}));
  EXPECT_EQ(FindObjectsOfType<Tracer>(true), (std::vector<Tracer*>{ta, tb, tc}));
  Object::Destroy(tc);  // pending destruction: still found until the end of the frame
  EXPECT_EQ(FindObjectsOfType<Tracer>().size(), 2u);
  EXPECT_EQ(SceneObject::Find("c"), c);
  EXPECT_EQ(SceneObject::Find("a"), nullptr);
  engine.Step();
  EXPECT_EQ(FindObjectsOfType<Tracer>(), (std::vector<Tracer*>{tb}));
}

// A remembered find answer must follow every change that alters it: components added and destroyed, objects
// turning active or inactive themselves or through a parent, before or after the answer.
TEST_F(LifecycleTest, FindFirstFollowsEveryChangeOfTheAnswer) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* c = SceneObject::Create("c");
  a->GetTransform().SetParent(&parent->GetTransform());
  EXPECT_EQ(FindFirstObjectOfType<Tracer>(), nullptr);
  Tracer* ta = AddTracer<Tracer>(a, "a");
  Tracer* tb = AddTracer<Tracer>(b, "b");
  Tracer* tc = nullptr;
  Tracer* none = nullptr;
  struct Step {
    const char* change;
    std::function<void()> apply;
    Tracer* const* active;  // the answer without inactive objects
    Tracer* const* any;     // the answer with them
  };
  const Step steps[] = {
      {"both added", [] {}, &ta, &ta},
      {"a's object deactivated", [a] { a->SetActive(false); }, &tb, &ta},
      {"a's object active again", [a] { a->SetActive(true); }, &ta, &ta},
      {"a's parent deactivated", [parent] { parent->SetActive(false); }, &tb, &ta},
      {"a moved to the top", [a] { a->GetTransform().SetParent(nullptr); }, &ta, &ta},
      {"a moved under the inactive parent", [a, parent] { a->GetTransform().SetParent(&parent->GetTransform()); },
       &tb, &ta},
      {"b destroyed", [tb] { Object::DestroyImmediate(tb); }, &none, &ta},
      {"one added to c", [c, &tc] { tc = AddTracer<Tracer>(c, "c"); }, &tc, &ta},
      {"a's parent active again", [parent] { parent->SetActive(true); }, &ta, &ta},
      {"a destroyed", [ta] { Object::DestroyImmediate(ta); }, &tc, &tc},
      {"c destroyed", [&tc] { Object::DestroyImmediate(tc); }, &none, &none},
  };
  for (const Step& step : steps) {
    step.apply();
    // Asked twice: the second answer comes from memory.
    for (int ask = 0; ask < 2; ++ask) {
      EXPECT_EQ(FindFirstObjectOfType<Tracer>(), *step.active) << step.change;
      EXPECT_EQ(FindFirstObjectOfType<Tracer>(true), *step.any) << step.change;
    }
  }
  Tracer* late = AddTracer<EarlyTracer>(b, "late");
  EXPECT_EQ(FindFirstObjectOfType<Tracer>(), late);
  EXPECT_EQ(FindFirstObjectOfType<EarlyTracer>(), late);
}

}  // namespace
