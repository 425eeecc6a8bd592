// Instantiate: the copied hierarchy, remapped references, names, poses, flags and wake order.
#include <gtest/gtest.h>

#include "DataFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/EventBinding.h"

using namespace engine;
using namespace data_test;

namespace {

// A component whose fields sit on two class levels.
class Sprinter : public Mover {
 public:
  float boost = 0.0f;
  // Declared on the derived level, while the inherited buddy sits on Mover's. The class-level test
  // points buddy inside the cloned hierarchy and pacer outside it, so both remapping and keeping
  // are checked across the levels.
  Ref<Mover> pacer;
  static void Describe(TypeBuilder<Sprinter>& type) {
    // Base<Mover>() is what connects speed, buddy and the rest of Mover's fields to this type;
    // they aren't listed again here.
    type.Name("Tests.Sprinter").Base<Mover>();
    type.Field("boost", &Sprinter::boost);
    type.Field("pacer", &Sprinter::pacer);
  }
};

// Registered by one test only, after it has been cloned unregistered.
class Latecomer : public Component {
 public:
  int count = 0;
  static void Describe(TypeBuilder<Latecomer>& type) {
    type.Name("Tests.Latecomer");
    type.Field("count", &Latecomer::count);
  }
};

// A class whose instances start with another base: its registered base's part and its Object part lie
// inside, not at the start.
struct Tagged {
  virtual ~Tagged() = default;
  // No Describe lists tag, so a copy gets its 7.0 from construction. Reading another value there
  // would mean that a field had been written at the wrong offset.
  double tag = 7.0;
};
// Tagged is polymorphic and listed first, so on the usual ABIs it takes the front of the object
// and Mover starts at a non-zero offset. Swapping the two bases would take away what the test is
// about.
class Labelled : public Tagged, public Mover {
 public:
  std::string label;
  float weight = 0.0f;
  static void Describe(TypeBuilder<Labelled>& type) {
    // Names Mover alone as the base. Tagged isn't a registered type and has no Describe.
    type.Name("Tests.Labelled").Base<Mover>();
    type.Field("label", &Labelled::label);
    type.Field("weight", &Labelled::weight);
  }
};

// Clones its prefab from its after-read hook, which runs in the middle of the clone that copies it.
class Spawner : public Component {
 public:
  Ref<SceneObject> prefab;
  // Left out of Describe, so a pointer found here on a copy was set by that copy's own Spawn.
  SceneObject* spawned = nullptr;  // run-time only
  void Spawn() {
    // A null prefab leaves spawned null. The plain Instantiate call puts the new object at the top
    // level, not under the spawner.
    if (prefab) spawned = Instantiate(*prefab);
  }
  static void Describe(TypeBuilder<Spawner>& type) {
    type.Name("Tests.Spawner").AfterRead(&Spawner::Spawn);
    type.Field("prefab", &Spawner::prefab);
  }
};

class CloneTest : public ::testing::Test {
 protected:
  // Builds a new hierarchy for each test. The references are set after all the objects exist,
  // because they point both up and down the tree: rootMover to grandMover, childMover back to
  // rootMover.
  void SetUp() override {
    RegisterTestTypes();
    // root (Mover, Manager) → child (Mover, inactive) → grandchild (Mover); plus an outside object.
    root = SceneObject::Create("Root");
    rootMover = root->AddComponent<Mover>();
    manager = root->AddComponent<Manager>();
    child = SceneObject::Create("Child");
    child->GetTransform().SetParent(&root->GetTransform());
    child->GetTransform().SetLocalPosition(Vector3(0, 1, 0));
    child->SetLayer(5);
    childMover = child->AddComponent<Mover>();
    SceneObject* grandchild = SceneObject::Create("Grandchild");
    grandchild->GetTransform().SetParent(&child->GetTransform());
    grandMover = grandchild->AddComponent<Mover>();
    outside = SceneObject::Create("Outside")->AddComponent<Mover>();

    rootMover->speed = 2.5f;
    rootMover->buddy = grandMover;    // inside: remapped
    rootMover->thing = child;         // inside
    rootMover->anchor = &child->GetTransform();
    rootMover->manager = manager;
    childMover->buddy = outside;      // outside: kept
    childMover->crowd = {rootMover, outside, nullptr};
    // Calls are bound by method name. Manager describes "Ping" and Mover doesn't, so the first
    // entry alone can raise a ping count; the second is there to show that an outside target is
    // carried over too.
    SetPersistentCalls(grandMover->onDone, {{Ref<Object>(manager), "Ping"}, {Ref<Object>(outside), "Ping"}});
    // The component's enabled flag and the object's active flag are separate states, and the copy
    // is checked for both.
    childMover->SetEnabled(false);
    child->SetActive(false);
    // Moved after the child was placed: the child's local (0, 1, 0) stays as it is, and its world
    // position becomes (10, 1, 0).
    root->GetTransform().SetPosition(Vector3(10, 0, 0));
    // The list is one per process and may hold wakes from building this hierarchy or from an
    // earlier test. Clearing it last leaves just what the test itself causes.
    Trace().clear();
  }

  // A member, so it is constructed before SetUp creates the first SceneObject, and each test gets
  // its own.
  Engine engine;
  SceneObject* root = nullptr;
  SceneObject* child = nullptr;
  Mover* rootMover = nullptr;
  Mover* childMover = nullptr;
  Mover* grandMover = nullptr;
  Manager* manager = nullptr;
  Mover* outside = nullptr;
};

TEST_F(CloneTest, CopiesTheHierarchyAndRemapsReferencesInsideIt) {
  SceneObject* copy = Instantiate(*root);
  ASSERT_NE(copy, nullptr);
  // The suffix goes to the top object of the copy alone; the child below keeps the plain name
  // "Child".
  EXPECT_EQ(copy->Name(), "Root(Clone)");
  EXPECT_EQ(root->Name(), "Root");
  EXPECT_EQ(copy->GetTransform().Position(), Vector3(10, 0, 0));
  ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
  SceneObject& copyChild = copy->GetTransform().GetChild(0)->GetSceneObject();
  EXPECT_EQ(copyChild.Name(), "Child");
  EXPECT_EQ(copyChild.Layer(), 5);
  EXPECT_FALSE(copyChild.ActiveSelf());
  EXPECT_EQ(copyChild.GetTransform().LocalPosition(), Vector3(0, 1, 0));
  SceneObject& copyGrand = copyChild.GetTransform().GetChild(0)->GetSceneObject();

  Mover* m = copy->GetComponent<Mover>();
  Mover* cm = copyChild.GetComponent<Mover>();
  Mover* gm = copyGrand.GetComponent<Mover>();
  Manager* mgr = copy->GetComponent<Manager>();
  EXPECT_EQ(m->speed, 2.5f);
  EXPECT_EQ(m->buddy.Get(), gm);
  EXPECT_EQ(m->thing.Get(), &copyChild);
  EXPECT_EQ(m->anchor.Get(), &copyChild.GetTransform());
  EXPECT_EQ(m->manager.Get(), mgr);
  EXPECT_EQ(cm->buddy.Get(), outside);
  // A list is remapped entry by entry with its order and length kept: {rootMover, outside, null}
  // becomes {m, outside, null}.
  EXPECT_EQ(cm->crowd, (std::vector<Ref<Mover>>{m, outside, nullptr}));
  EXPECT_FALSE(cm->Enabled());

  // The event list's entries follow the copy too.
  gm->onDone.Invoke();
  // Invoking the copied event reaches the copy's manager. The zero on the original proves that the
  // entry was remapped and not shared.
  EXPECT_EQ(mgr->pings, 1);
  EXPECT_EQ(manager->pings, 0);
}

TEST_F(CloneTest, CopiesTheFieldsOfEveryClassLevel) {
  TypeRegistry::Global().Register<Sprinter>();
  auto* sprinter = child->AddComponent<Sprinter>();
  sprinter->speed = 4.0f;
  // Points up from the child to the root, so the copy's buddy must be the Mover on the copied
  // root.
  sprinter->buddy = rootMover;
  sprinter->boost = 1.5f;
  sprinter->pacer = outside;

  SceneObject* copy = Instantiate(*root);
  auto* copied = copy->GetTransform().GetChild(0)->GetSceneObject().GetComponent<Sprinter>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->speed, 4.0f);
  EXPECT_EQ(copied->buddy.Get(), copy->GetComponent<Mover>());
  EXPECT_EQ(copied->boost, 1.5f);
  EXPECT_EQ(copied->pacer.Get(), outside);
}

TEST_F(CloneTest, CopiesTheFieldsOfAClassWhoseObjectPartIsNotAtTheStart) {
  TypeRegistry::Global().Register<Labelled>();
  // Root now carries two components that are Movers, the plain one and this one, so the test looks
  // the copy up as Labelled.
  auto* first = root->AddComponent<Labelled>();
  first->label = "first label, long enough to live on the heap";
  first->weight = 1.25f;
  first->speed = 6.0f;
  first->buddy = grandMover;
  // A separate object with different values: if the second clone reused values from the first
  // instead of just the class layout, "second" and -3 would not come out.
  auto* second = SceneObject::Create("Second")->AddComponent<Labelled>();
  second->label = "second";
  second->weight = -3.0f;

  // The second clone copies with what the first found out about the class.
  const auto* firstCopy = Instantiate(*root)->GetComponent<Labelled>();
  const auto* secondCopy = Instantiate(second->GetSceneObject())->GetComponent<Labelled>();
  ASSERT_NE(firstCopy, nullptr);
  ASSERT_NE(secondCopy, nullptr);
  EXPECT_EQ(firstCopy->label, first->label);
  EXPECT_EQ(firstCopy->weight, 1.25f);
  EXPECT_EQ(firstCopy->speed, 6.0f);
  // Walks root, child, grandchild in the copy, since buddy pointed at the grandchild's Mover.
  EXPECT_EQ(firstCopy->buddy.Get(), firstCopy->GetSceneObject().GetTransform().GetChild(0)->GetChild(0)->GetSceneObject().GetComponent<Mover>());
  EXPECT_EQ(secondCopy->label, "second");
  EXPECT_EQ(secondCopy->weight, -3.0f);
  EXPECT_EQ(secondCopy->tag, 7.0);
}

TEST_F(CloneTest, ACloneStartedWhileAnotherCopiesFieldsLeavesItWhole) {
  TypeRegistry::Global().Register<Spawner>();
  // The prefab lies outside root's hierarchy, so the copied reference still names the original,
  // and that is what Spawn clones.
  root->AddComponent<Spawner>()->prefab = &outside->GetSceneObject();

  // The spawner's fields are copied before those of the child's and grandchild's movers.
  SceneObject* copy = Instantiate(*root);
  const auto* spawner = copy->GetComponent<Spawner>();
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(spawner->spawned->Name(), "Outside(Clone)");
  EXPECT_NE(spawner->spawned->GetComponent<Mover>(), nullptr);
  // These objects get their fields after the nested clone has finished. Working state shared by
  // the two clones and overwritten by the inner one would show up here as missing references,
  // flags or calls.
  SceneObject& copyChild = copy->GetTransform().GetChild(0)->GetSceneObject();
  const Mover* cm = copyChild.GetComponent<Mover>();
  const Mover* gm = copyChild.GetTransform().GetChild(0)->GetSceneObject().GetComponent<Mover>();
  EXPECT_EQ(cm->buddy.Get(), outside);
  EXPECT_EQ(cm->crowd, (std::vector<Ref<Mover>>{copy->GetComponent<Mover>(), outside, nullptr}));
  EXPECT_FALSE(cm->Enabled());
  EXPECT_FALSE(copyChild.ActiveSelf());
  // Asserted, not just expected, because the next line indexes the list.
  ASSERT_EQ(PersistentCallsOf(gm->onDone).size(), 2u);
  EXPECT_EQ(PersistentCallsOf(gm->onDone)[0].target.Get(), copy->GetComponent<Manager>());
}

TEST_F(CloneTest, WakesRunAfterTheFieldsAreCopiedManagersFirst) {
  // The result isn't kept; the copy lives on in the scene and is found by name below.
  Instantiate(*root);
  // Only the active part wakes: the copied child is inactive.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Manager.Awake Root(Clone)", "Mover.Awake Root(Clone)"}));
  SceneObject& copyChild = SceneObject::Find("Root(Clone)")->GetTransform().GetChild(0)->GetSceneObject();
  // speedAtWake starts at -1 and isn't described, so 2.5 shows that speed was already copied when
  // Awake ran.
  EXPECT_EQ(SceneObject::Find("Root(Clone)")->GetComponent<Mover>()->speedAtWake, 2.5f);
  copyChild.SetActive(true);
  // woke isn't a described field, so it doesn't come over from the original: true means that the
  // copy's own Awake ran on activation.
  EXPECT_TRUE(copyChild.GetComponentInChildren<Mover>(true)->woke);
}

TEST_F(CloneTest, PlacesTheCopyAtAPoseOrUnderAParent) {
  SceneObject* holder = SceneObject::Create("Holder");
  holder->GetTransform().SetPosition(Vector3(0, 0, 5));
  // Keeps the local position, so under a holder at (0, 0, 5) the copy ends up at (10, 0, 5) in the
  // world.
  SceneObject* local = Instantiate(*root, &holder->GetTransform());
  EXPECT_EQ(local->GetTransform().Parent(), &holder->GetTransform());
  EXPECT_EQ(local->GetTransform().LocalPosition(), Vector3(10, 0, 0));
  // With true the world position is kept instead, which makes the local one (10, 0, -5).
  SceneObject* world = Instantiate(*root, &holder->GetTransform(), true);
  EXPECT_EQ(world->GetTransform().Position(), Vector3(10, 0, 0));
  SceneObject* posed = Instantiate(*root, Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(posed->GetTransform().Position(), Vector3(1, 2, 3));
  // The angle goes through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(posed->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

  // Instantiating a component gives the copy's matching component.
  Mover* copied = Instantiate(*childMover);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetSceneObject().Name(), "Child(Clone)");
  EXPECT_EQ(copied->buddy.Get(), outside);
}

TEST_F(CloneTest, UnregisteredComponentsAreLeftOutWithAWarning) {
  // Has no Describe and is never registered. The clone must skip just this component and still
  // copy the others on the object.
  class Stray : public Component {};
  root->AddComponent<Stray>();
  LogCapture log;
  SceneObject* copy = Instantiate(*root);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Stray"));
  EXPECT_EQ(copy->GetComponent<Stray>(), nullptr);
  EXPECT_NE(copy->GetComponent<Mover>(), nullptr);
}

TEST_F(CloneTest, AClassRegisteredAfterAnEarlierCloneIsCopiedFromThenOn) {
  root->AddComponent<Latecomer>()->count = 4;
  {
    LogCapture log;
    // The clone must not remember "unregistered" for the class: the same root is cloned again
    // below, after Register, and then the component has to appear with its count of 4.
    EXPECT_EQ(Instantiate(*root)->GetComponent<Latecomer>(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Latecomer"));
  }
  TypeRegistry::Global().Register<Latecomer>();
  Latecomer* copied = Instantiate(*root)->GetComponent<Latecomer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->count, 4);
}

}  // namespace
