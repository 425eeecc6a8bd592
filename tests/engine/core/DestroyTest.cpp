// Deferred destruction, weak handles, scenes and the kept scene.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Creates small object trees, destroys or unloads parts of them, and watches the outcome through
// Ref handles, which turn false once their object is gone. Counter supplies the evidence from the
// component's side, counting its updates and its OnDestroy calls. Destroy takes effect when
// engine.Step or RunFrames finishes a frame, while DestroyImmediate and UnloadSceneNow act before
// they return. Raw pointers to destroyed objects must not be used afterwards, so the checks go
// through the handles.
class Counter : public Component {
 public:
  // Static, because the component no longer exists when the total is read.
  static int destroyed;
  int updates = 0;

 protected:
  void Update() override { ++updates; }
  void OnDestroy() override { ++destroyed; }
};
int Counter::destroyed = 0;

class DestroyTest : public ::testing::Test {
 protected:
  // The total outlives each fixture, so it is cleared before every test.
  void SetUp() override { Counter::destroyed = 0; }
  Engine engine;
};

TEST_F(DestroyTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoAbsent) {
  SceneObject* o = SceneObject::Create("a");
  Counter* c = o->AddComponent<Counter>();
  Ref<SceneObject> ref(o);
  Ref<Counter> cref(c);
  Object::Destroy(o);
  Object::Destroy(o);  // twice is a no-op
  // The object stays alive and usable for the rest of the frame; only the pending flag has
  // changed.
  EXPECT_TRUE(ref);
  EXPECT_TRUE(o->IsPendingDestroy());
  engine.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  // Exactly one call, although Destroy was requested twice.
  EXPECT_EQ(Counter::destroyed, 1);
}

TEST_F(DestroyTest, ChildMovedOutBeforeTheEndOfTheFrameSurvives) {
  SceneObject* parent = SceneObject::Create("p");
  SceneObject* kept = SceneObject::Create("kept");
  SceneObject* lost = SceneObject::Create("lost");
  kept->GetTransform().SetParent(&parent->GetTransform());
  lost->GetTransform().SetParent(&parent->GetTransform());
  Ref<SceneObject> keptRef(kept), lostRef(lost);
  Object::Destroy(parent);
  // What falls with the parent is settled at the end of the frame from the hierarchy as it is
  // then, not when Destroy was called.
  kept->GetTransform().SetParent(nullptr);
  engine.Step();
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(lostRef);
}

TEST_F(DestroyTest, DestroyAfterDelayUsesGameTime) {
  SceneObject* o = SceneObject::Create("a");
  Ref<SceneObject> ref(o);
  Object::Destroy(o, 0.5f);
  // A delayed request doesn't mark the object until its time is up.
  EXPECT_FALSE(o->IsPendingDestroy());
  engine.RunFrames(29);  // 29/60 s < 0.5 s
  EXPECT_TRUE(ref);
  // The thirtieth frame brings game time to 30/60 = 0.5 s, and the object goes within that same
  // frame.
  engine.RunFrames(1);
  EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  SceneObject* o = SceneObject::Create("a");
  Counter* c = o->AddComponent<Counter>();
  Object::DestroyImmediate(c);
  EXPECT_EQ(o->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(o->Components().size(), 1u);  // the transform
  LogCapture capture;
  // An object can't lose its transform on its own; the request is answered with a logged error.
  Object::DestroyImmediate(&o->GetTransform());
  EXPECT_TRUE(capture.Contains(LogType::Error, "transform"));
}

TEST_F(DestroyTest, StaleRefDoesNotAliasANewObject) {
  SceneObject* a = SceneObject::Create("a");
  Ref<SceneObject> stale(a);
  Object::DestroyImmediate(a);
  SceneObject* b = SceneObject::Create("b");  // may reuse the slot
  EXPECT_FALSE(stale);
  EXPECT_TRUE(Ref<SceneObject>(b));
}

TEST_F(DestroyTest, InstanceIdsAreNeverReused) {
  SceneObject* a = SceneObject::Create("a");
  const InstanceId first = a->GetInstanceId();
  Object::DestroyImmediate(a);
  SceneObject* b = SceneObject::Create("b");
  // Greater, not merely different: ids keep rising even when the storage is used again.
  EXPECT_GT(b->GetInstanceId(), first);
}

TEST_F(DestroyTest, KeptObjectsSurviveUnloadingTheirScene) {
  Scene& level = engine.CreateScene("Level", 1);
  // New objects join the active scene, so this has to come before the three are created.
  engine.SetActiveScene(&level);
  SceneObject* inLevel = SceneObject::Create("enemy");
  SceneObject* manager = SceneObject::Create("manager");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform().SetParent(&manager->GetTransform());
  // Called on a root, it moves the whole subtree, which is why the child changes scene too.
  manager->DontDestroyOnLoad();
  EXPECT_TRUE(manager->GetScene()->IsKeptScene());
  EXPECT_TRUE(child->GetScene()->IsKeptScene());
  Ref<SceneObject> enemy(inLevel), kept(manager), keptChild(child);
  engine.UnloadSceneNow(level);
  EXPECT_FALSE(enemy);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(keptChild);
  // The Scene object can still be queried through this reference after unloading.
  EXPECT_FALSE(level.IsLoaded());
  EXPECT_NE(SceneManager::GetActiveScene(), &level);
}

TEST_F(DestroyTest, RunTimeObjectsGoToTheActiveSceneAndRootsKeepOrder) {
  Scene& level = engine.CreateScene("Level", 2, "Scenes/Level");
  engine.SetActiveScene(&level);
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  EXPECT_EQ(a->GetScene(), &level);
  EXPECT_EQ(level.RootObjects(), (std::vector<SceneObject*>{a, b}));
  // For objects without a parent, the sibling index is their place in the scene's root list.
  b->GetTransform().SetSiblingIndex(0);
  EXPECT_EQ(level.RootObjects(), (std::vector<SceneObject*>{b, a}));
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(2), &level);
  // The lookup by name also accepts the path given as the third argument of CreateScene.
  EXPECT_EQ(SceneManager::GetSceneByName("Scenes/Level"), &level);
}

TEST_F(DestroyTest, LoopCostFollowsActiveComponentsOnly) {
  for (int i = 0; i < 100; ++i) {
    SceneObject* o = SceneObject::Create("x");
    o->AddComponent<Counter>();
    Object::DestroyImmediate(o);
  }
  SceneObject* o = SceneObject::Create("live");
  Counter* c = o->AddComponent<Counter>();
  engine.RunFrames(3);
  EXPECT_EQ(c->updates, 3);
  // Neither the 100 destroyed counters nor the live object's transform is included in the count.
  EXPECT_EQ(engine.LiveComponentCount(), 1u);
}

}  // namespace
