// Object pooler: the kept host and the pools' parents, oldest-first reuse, pool sizes, immediate and
// delayed returns with their errors, releases, and copies destroyed behind the pooler's back.
#include <gtest/gtest.h>

#include "VelkorTools/Core/DesignPatterns/ObjectPooler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/CoreTypes.h"

namespace ObjectPoolerTests {

using VelkorTools::Core::DesignPatterns::ObjectPooler;
using engine::SceneObject;
using engine::Vector3;

// Gives each test a new engine, an emptied pooler and a Bullet object to copy from. The pooler
// keeps its state in statics, so it is reset on both sides of a test; otherwise pools would carry
// over and point at objects of an engine already gone.
class ObjectPoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterCoreTypes();
    ObjectPooler::ResetStaticStateForTests();
    bullet = SceneObject::Create("Bullet");
  }
  void TearDown() override { ObjectPooler::ResetStaticStateForTests(); }
  // Turns seconds into frames at 60 a second; the added 0.5 rounds to the nearest, so 1.5 s is 90
  // frames.
  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::Engine engine;
  SceneObject* bullet = nullptr;
};

TEST_F(ObjectPoolerTest, CopiesLiveUnderAKeptHostInAParentNamedAfterTheirCount) {
  SceneObject* a = ObjectPooler::Instantiate(*bullet);
  ObjectPooler::Instantiate(*bullet);
  ObjectPooler::Instantiate(*bullet);
  ObjectPooler* host = ObjectPooler::Instance();
  EXPECT_EQ(host->GetSceneObject().Name(), "PoolParty (Singleton)");
  // The host sits in the engine's kept scene, apart from ordinary scene content.
  EXPECT_EQ(host->GetSceneObject().GetScene(), &engine.KeptScene());
  engine::Transform* parent = ObjectPooler::PoolParent(*bullet);
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Parent(), &host->GetTransform());
  EXPECT_EQ(parent->GetSceneObject().Name(), "[3] Bullet");
  // A copy in use has left the pool's parent, yet the name still counts it: 3 is the number made,
  // not the number waiting.
  EXPECT_EQ(a->GetTransform().Parent(), nullptr);
  EXPECT_TRUE(a->ActiveSelf());
  // Returning switches the copy off and puts it back under the pool's parent.
  ObjectPooler::Destroy(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->GetTransform().Parent(), parent);
}

TEST_F(ObjectPoolerTest, TheOldestReturnedCopyIsReusedFirst) {
  SceneObject* a = ObjectPooler::Instantiate(*bullet);
  SceneObject* b = ObjectPooler::Instantiate(*bullet);
  SceneObject* c = ObjectPooler::Instantiate(*bullet);
  // With a copy waiting, the next request reuses it and makes no fourth.
  ObjectPooler::Destroy(a);
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), a);
  // Returned as c, b, so they come out as c, b: waiting copies form a queue. The hand-out order is
  // now a, c, b, which the release below runs through backwards.
  ObjectPooler::Destroy(c);
  ObjectPooler::Destroy(b);
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), c);
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), b);
  // A release returns the last handed out first: b, c, a.
  ObjectPooler::ReleasePoolObjects(*bullet);
  EXPECT_EQ(ObjectPooler::InUseCount(*bullet), 0);
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), b);
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), c);
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), a);
}

TEST_F(ObjectPoolerTest, InstantiatePlacesTheCopyInTheWorldThenUnderItsParent) {
  SceneObject* holder = SceneObject::Create("Holder");
  holder->GetTransform().SetPosition(Vector3(10, 0, 0));
  SceneObject* copy = ObjectPooler::Instantiate(*bullet, Vector3(1, 2, 3), engine::Quaternion::Euler(0, 90, 0),
                                                &holder->GetTransform());
  EXPECT_EQ(copy->GetTransform().Parent(), &holder->GetTransform());
  EXPECT_TRUE(Vector3::Approximately(copy->GetTransform().Position(), Vector3(1, 2, 3)));
  // The position given is a world position: under a parent at x = 10, world x = 1 becomes local 1
  // - 10 = -9.
  EXPECT_TRUE(Vector3::Approximately(copy->GetTransform().LocalPosition(), Vector3(-9, 2, 3)));
  EXPECT_NEAR(copy->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ObjectPoolerTest, PoolSizeIsSetOnceOnly) {
  // Makes the five copies ahead of use, all inactive and waiting under the parent.
  ObjectPooler::SetPoolSize(*bullet, 5);
  EXPECT_EQ(ObjectPooler::AvailableCount(*bullet), 5);
  EXPECT_EQ(ObjectPooler::PoolParent(*bullet)->GetSceneObject().Name(), "[5] Bullet");
  for (engine::Transform* child : ObjectPooler::PoolParent(*bullet)->Children()) {
    EXPECT_FALSE(child->GetSceneObject().ActiveSelf());
  }
  // The pool already has its size, so this call changes nothing and no copies are added.
  ObjectPooler::SetPoolSize(*bullet, 10);
  EXPECT_EQ(ObjectPooler::AvailableCount(*bullet), 5);
  ObjectPooler::Instantiate(*bullet);
  EXPECT_EQ(ObjectPooler::AvailableCount(*bullet), 4);
}

TEST_F(ObjectPoolerTest, AnImmediateReturnCancelsTheDelayedOneAndALaterDelayReplacesAnEarlier) {
  SceneObject* a = ObjectPooler::Instantiate(*bullet);
  ObjectPooler::Destroy(a, 2.0f);
  RunSeconds(1.0f);
  EXPECT_TRUE(a->ActiveSelf());
  ObjectPooler::Destroy(a);
  // The same object is in use again, so a leftover timer from the first hand-out would take it
  // from its new user.
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), a);
  // Now 2.5 s after the delayed request, past its 2 s.
  RunSeconds(1.5f);
  EXPECT_TRUE(a->ActiveSelf()) << "the cancelled delayed return must not fire";
  EXPECT_EQ(ObjectPooler::InUseCount(*bullet), 1);

  ObjectPooler::Destroy(a, 1.0f);
  ObjectPooler::Destroy(a, 3.0f);
  // Past the first delay of 1 s but short of the second of 3 s: still active means the later
  // request replaced the earlier.
  RunSeconds(2.0f);
  EXPECT_TRUE(a->ActiveSelf());
  // At 3.5 s the remaining delay has run out, and the copy is back exactly once.
  RunSeconds(1.5f);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(ObjectPooler::AvailableCount(*bullet), 1);
}

TEST_F(ObjectPoolerTest, ReturningWhatThePoolerDidNotHandOutIsAnError) {
  engine::LogCapture log;
  // The cast gives the null pointer a definite type for the call.
  ObjectPooler::Destroy(static_cast<SceneObject*>(nullptr));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "The object you want to destroy is null"));
  engine::Ref<SceneObject> stranger(SceneObject::Create("Stranger"));
  // An object from outside the pools is reported and then destroyed, not adopted. Callers lose it
  // at the end of the frame.
  ObjectPooler::Destroy(stranger.Get());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Stranger (engine::SceneObject) stavel not found, destroying"));
  EXPECT_TRUE(stranger) << "destroyed at the end of the frame";
  engine.Step();
  EXPECT_FALSE(stranger);
  // No copy of bullet was requested in this test, so there is no pool to release; that is only a
  // warning.
  ObjectPooler::ReleasePoolObjects(*bullet);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Bullet has no pool"));
}

TEST_F(ObjectPoolerTest, CopiesDestroyedElsewhereAreDroppedWhenMet) {
  SceneObject* a = ObjectPooler::Instantiate(*bullet);
  SceneObject* b = ObjectPooler::Instantiate(*bullet);
  SceneObject* c = ObjectPooler::Instantiate(*bullet);
  ObjectPooler::Destroy(a);
  // a is destroyed while waiting in the pool and b while handed out, so the pooler holds a dead
  // entry on each side.
  engine::Object::DestroyImmediate(a);
  engine::Object::DestroyImmediate(b);
  engine::LogCapture log;
  // The release has to pass over b without a log entry and bring back c alone.
  ObjectPooler::ReleasePoolObjects(*bullet);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(ObjectPooler::InUseCount(*bullet), 0);
  // a was returned before c and stands ahead of it in the queue; being dead it is skipped.
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), c);
  // No live copy is left, so a new one is made and must arrive active.
  SceneObject* fresh = ObjectPooler::Instantiate(*bullet);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->ActiveSelf());
}

TEST_F(ObjectPoolerTest, ADestroyedHostIsMadeAgainWithTheParentsItHeld) {
  SceneObject* a = ObjectPooler::Instantiate(*bullet);
  // a is handed out and has no parent, so it survives when the host goes with the pool parents
  // beneath it.
  engine::Object::DestroyImmediate(&ObjectPooler::Instance()->GetSceneObject());
  // The return needs a parent to put a under, so host and parent have to be rebuilt during this
  // call.
  ObjectPooler::Destroy(a);
  ASSERT_NE(ObjectPooler::PoolParent(*bullet), nullptr);
  EXPECT_EQ(ObjectPooler::PoolParent(*bullet)->Parent(), &ObjectPooler::Instance()->GetTransform());
  EXPECT_EQ(ObjectPooler::Instantiate(*bullet), a);
}

}  // namespace ObjectPoolerTests
