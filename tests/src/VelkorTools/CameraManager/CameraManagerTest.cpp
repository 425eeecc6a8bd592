// The camera manager's registry and switches: wake-time registration, lookups, priorities and activation,
// callbacks that run at once or after the blend, dropped and superseded switches, a switch made from
// inside a callback, and the assets left as authored.
#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "engine/core/Log.h"

namespace camera_test {
namespace {

using CameraManagerTest = CameraFixture;

TEST_F(CameraManagerTest, AWakingCameraRegistersDeactivatesAndDropsToPriorityMinusOne) {
  ManagedCamera* plain = MakeCamera("Plain");
  SceneObject* stayingObject = SceneObject::Create("Staying");
  stayingObject->AddComponent<VirtualCamera>();
  // Fields set before the wake, as a scene file would: the object starts inactive, the wake runs on activation.
  stayingObject->SetActive(false);
  ManagedCamera* staying = stayingObject->AddComponent<ManagedCamera>();
  staying->SetStayActivate(true);
  stayingObject->SetActive(true);

  // Both wakes have run without a frame being stepped, and the registry keeps them in wake order:
  // plain at index 0, staying at index 1.
  ASSERT_EQ(manager->ManagedCameras().size(), 2u);
  EXPECT_EQ(manager->ManagedCameras()[0].Get(), plain);
  EXPECT_FALSE(plain->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(plain->IsActivated());
  EXPECT_EQ(PriorityOf(plain), -1);
  EXPECT_TRUE(staying->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(staying->IsActivated());
  // Staying active only keeps the object on. The priority still drops to -1, and the camera does
  // not become current.
  EXPECT_EQ(PriorityOf(staying), -1);
  EXPECT_EQ(manager->CurrentManagedCamera(), nullptr);

  // Plain is inactive here, and destroying it must still take it out of the registry. The entry
  // behind it moves up, so staying goes from index 1 to index 0.
  Object::DestroyImmediate(&plain->GetSceneObject());
  ASSERT_EQ(manager->ManagedCameras().size(), 1u);
  EXPECT_EQ(manager->ManagedCameras()[0].Get(), staying);
}

TEST_F(CameraManagerTest, ACameraSetCurrentAtAwakeSwitchesToItselfWithTheDefaultTransition) {
  SceneObject* object = SceneObject::Create("Intro");
  object->AddComponent<VirtualCamera>();
  object->SetActive(false);
  ManagedCamera* intro = object->AddComponent<ManagedCamera>();
  // The wake acts on this flag, so it has to be set while the object is inactive. The switch then
  // happens inside SetActive(true), before any frame.
  intro->SetSetCurrentAtAwake(true);
  object->SetActive(true);
  EXPECT_EQ(manager->CurrentManagedCamera(), intro);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(PriorityOf(intro), 1);
  EXPECT_EQ(brain->DefaultBlend().time, 0.5f);
}

TEST_F(CameraManagerTest, LookupsFindTheLatestNamesakeAndLogMisses) {
  ManagedCamera* first = MakeCamera("Twin");
  ManagedCamera* second = MakeCamera("Twin");
  // Names need not be unique. The search by name yields the twin registered last, while the index
  // follows registration order and still reaches the first.
  EXPECT_EQ(manager->GetManagedCamera("Twin"), second);
  EXPECT_EQ(manager->GetManagedCamera(0), first);
  EXPECT_EQ(manager->GetManagedCamera(1), second);

  LogCapture log;
  // Only the case differs from the registered name, so the match is case sensitive.
  EXPECT_EQ(manager->GetManagedCamera("twin"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "Unable to find camera twin!"));
  // Two cameras make 0 and 1 valid, so these lie just outside at either end.
  for (const int index : {-1, 2}) {
    EXPECT_EQ(manager->GetManagedCamera(index), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Unable to find camera at index " + std::to_string(index) + "!"));
  }
}

// With no camera to blend from, the callback runs inside the Transition call, before the manager
// stores the new current camera. Code in such a callback therefore sees null, not the camera being
// switched to.
TEST_F(CameraManagerTest, TheFirstSwitchCallsBackAtOnceWhileThePreviousCameraIsStillCurrent) {
  ManagedCamera* intro = MakeCamera("Intro");
  ManagedCamera* seenInCallback = intro;  // anything but null
  manager->Transition(intro, defaultTransition, [&] { seenInCallback = manager->CurrentManagedCamera(); });
  EXPECT_EQ(seenInCallback, nullptr);
  EXPECT_EQ(manager->CurrentManagedCamera(), intro);
  EXPECT_TRUE(intro->GetSceneObject().ActiveSelf());
  EXPECT_EQ(PriorityOf(intro), 1);
}

TEST_F(CameraManagerTest, ASwitchBlendsWithACopyAndCallsBackOnceTheBlendTimeHasPassed) {
  ManagedCamera* intro = MakeCamera("Intro", {0, 0, 0});
  ManagedCamera* main = MakeCamera("Main", {10, 0, 0});
  manager->Transition(intro, defaultTransition);
  engine.Step();
  manager->Transition(main, defaultTransition, Record("main"));  // at 1/60 s, during no frame

  EXPECT_EQ(PriorityOf(main), 1);
  // The outgoing camera loses its priority and is deactivated at the switch itself, not when the
  // blend ends.
  EXPECT_EQ(PriorityOf(intro), -1);
  EXPECT_FALSE(intro->GetSceneObject().ActiveSelf());
  EXPECT_EQ(brain->DefaultBlend().style, CameraBlendStyle::Linear);
  EXPECT_EQ(brain->DefaultBlend().time, 0.5f);
  // The asset is never played itself.
  EXPECT_EQ(defaultTransition->ManagedCameraIn(), nullptr);
  EXPECT_EQ(defaultTransition->Progression(), 0.0f);

  engine.RunFrames(29);  // frame 30: 29/60 s after the switch
  EXPECT_TRUE(calls.empty());
  engine.Step();  // frame 31: exactly 0.5 s after it
  EXPECT_EQ(calls, (std::vector<std::string>{"main@31"}));
  EXPECT_EQ(brain->ActiveVirtualCamera(), main->TolvaneVirtualCameraBase());
}

TEST_F(CameraManagerTest, SwitchingToTheCurrentCameraDropsItsCallback) {
  ManagedCamera* intro = MakeCamera("Intro");
  manager->Transition(intro, defaultTransition, Record("first"));
  manager->Transition(intro, defaultTransition, Record("again"));
  // Sixty frames last 1 s, twice the blend, so a callback that was merely delayed would show up as
  // well.
  engine.RunFrames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"first@0"}));
}

TEST_F(CameraManagerTest, ASwitchBeforeTheBlendEndsKillsThePreviousCallback) {
  ManagedCamera* a = MakeCamera("A");
  ManagedCamera* b = MakeCamera("B");
  ManagedCamera* c = MakeCamera("C");
  manager->Transition(a, defaultTransition);
  manager->Transition(b, defaultTransition, Record("B"));
  // B's callback would be due at frame 30, so it is still pending when C replaces B at frame 10.
  engine.RunFrames(10);
  manager->Transition(c, Transition::Create(1.0f, CameraBlendStyle::EaseIn), Record("C"));
  EXPECT_EQ(PriorityOf(b), -1);
  EXPECT_EQ(PriorityOf(c), 1);
  engine.RunFrames(100);
  // C was switched to at 10/60 s and takes 1 s: first frame at or after 70/60 s.
  EXPECT_EQ(calls, (std::vector<std::string>{"C@70"}));
}

// The callback runs before the outer switch has recorded B as current, yet the switch to C must
// stay in force once the outer call returns. Otherwise B could overwrite C, or both could be left
// at priority 1.
TEST_F(CameraManagerTest, ASwitchFromInsideAnImmediateCallbackWinsAndLeavesOneCameraAtPriorityOne) {
  ManagedCamera* b = MakeCamera("B");
  ManagedCamera* c = MakeCamera("C");
  ManagedCamera* seenInCallback = b;
  manager->Transition(b, defaultTransition, [&] {
    seenInCallback = manager->CurrentManagedCamera();
    manager->Transition(c, defaultTransition, Record("C"));
  });
  EXPECT_EQ(seenInCallback, nullptr);
  EXPECT_EQ(manager->CurrentManagedCamera(), c);
  EXPECT_EQ(PriorityOf(b), -1);
  EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
  EXPECT_EQ(PriorityOf(c), 1);
  // The inner switch blends from B, so its callback waits for its blend.
  EXPECT_TRUE(calls.empty());
  engine.RunFrames(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"C@30"}));
}

TEST_F(CameraManagerTest, ACameraSwitchesWithItsOwnTransitionElseTheManagersAndCutsWithoutEither) {
  ManagedCamera* a = MakeCamera("A");
  ManagedCamera* b = MakeCamera("B");
  b->SetDefaultTransition(Transition::Create(2.0f, CameraBlendStyle::HardIn));
  // A has no transition of its own, so its 0.5 s comes from the manager. B's own 2 s takes
  // precedence over that below.
  a->Transition();
  EXPECT_EQ(brain->DefaultBlend().time, 0.5f);
  b->Transition();
  EXPECT_EQ(brain->DefaultBlend().time, 2.0f);
  EXPECT_EQ(brain->DefaultBlend().style, CameraBlendStyle::HardIn);

  manager->SetDefaultTransition(nullptr);
  LogCapture log;
  // B is current here, so this is not the first-switch case: the callback comes at once because a
  // cut has no blend time.
  a->Transition(Record("cut"));
  EXPECT_TRUE(log.Contains(LogType::Error, "No transition to switch to the camera A"));
  EXPECT_EQ(calls, (std::vector<std::string>{"cut@0"}));  // a cut between two cameras ends at once
  EXPECT_EQ(manager->CurrentManagedCamera(), a);
}

}  // namespace
}  // namespace camera_test
