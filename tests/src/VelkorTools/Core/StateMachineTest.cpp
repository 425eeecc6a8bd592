// Component state machine: registration at wake, beats forwarded to the current state only, switches
// (exact class lookup, to the current state, to none, asked for from EndState), removed states, and the
// auto-created ticker's three events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/Helpers/StateMachineUpdater.h"
#include "VelkorTools/Core/DesignPatterns/StateMachineBrennet.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace StateMachineTests {

using VelkorTools::Core::DesignPatterns::State;
using VelkorTools::Core::DesignPatterns::StateMachineBrennet;
using VelkorTools::Core::DesignPatterns::SingletonAutoInitializeBase;
using VelkorTools::Core::DesignPatterns::Helpers::StateMachineUpdater;

// Drives a state machine component and journals what its states are told to do. The states are
// components on the same object as the machine; they write start and end entries to one shared
// list and count their update beats. A switch ends the current state and starts the next, and a
// request made while a switch is running waits until that switch is done. The tests clear the
// journal just before the action they check, so it holds only that action's entries. A separate
// test counts the beats of the ticker.
class Machine;
// One list for all states, because the order between different states is what the tests compare.
std::vector<std::string> g_journal;

class Recording : public State<Machine> {
 public:
  std::string tag = "?";
  int updates = 0, fixedUpdates = 0, lateUpdates = 0;
  void StartState() override {
    State::StartState();
    g_journal.push_back("start " + tag);
  }
  void EndState() override;
  void UpdateState() override { ++updates; }
  void FixedUpdateState() override { ++fixedUpdates; }
  void LateUpdateState() override { ++lateUpdates; }
  // When set, EndState asks the machine for this switch.
  std::function<void()> onEnd;
};

class Idle : public Recording {};
class Walk : public Recording {};
// Derives from Walk so that a lookup by base or derived class would give a wrong match: asking for
// Sprint must not find a plain Walk.
class Sprint : public Walk {};
class Machine : public StateMachineBrennet<Machine> {};

// Defined here, where Machine is complete. The entry is written before onEnd runs, so anything
// that onEnd sets off appears after this state's own end.
void Recording::EndState() {
  State::EndState();
  g_journal.push_back("end " + tag);
  if (onEnd) onEnd();
}

class StateMachineTest : public ::testing::Test {
 protected:
  // The states are added before the machine, since it collects the states of its object when it
  // wakes, and that happens as it is added.
  void SetUp() override {
    g_journal.clear();
    object = engine::SceneObject::Create("Machine");
    idle = object->AddComponent<Idle>();
    idle->tag = "idle";
    walk = object->AddComponent<Walk>();
    walk->tag = "walk";
    machine = object->AddComponent<Machine>();
  }
  engine::Engine engine;
  engine::SceneObject* object = nullptr;
  Idle* idle = nullptr;
  Walk* walk = nullptr;
  Machine* machine = nullptr;
};

TEST_F(StateMachineTest, StatesOfTheObjectRegisterAtWakeInComponentOrder) {
  ASSERT_EQ(machine->States().size(), 2u);
  EXPECT_EQ(machine->States()[0].Get(), idle);
  EXPECT_EQ(machine->States()[1].Get(), walk);
  EXPECT_EQ(idle->Context(), machine);
  EXPECT_EQ(machine->CurrentState(), nullptr);
  Sprint* late = object->AddComponent<Sprint>();
  EXPECT_EQ(machine->States().size(), 2u) << "added after the wake: not registered";
  // Registers by hand what came too late for the wake: the state gets its context and can be found
  // by class.
  machine->AddState(late);
  EXPECT_EQ(late->Context(), machine);
  EXPECT_EQ(machine->GetState<Sprint>(), late);
}

TEST_F(StateMachineTest, OnlyTheCurrentStateReceivesTheBeats) {
  // No state is current yet, so these frames must reach neither of them.
  engine.RunFrames(5);
  EXPECT_EQ(idle->updates + walk->updates, 0);
  machine->SwitchToState<Walk>();
  const int steps = idle->fixedUpdates;
  engine.RunFrames(30);
  EXPECT_EQ(walk->updates, 30);
  EXPECT_EQ(walk->lateUpdates, 30);
  // Fixed beats follow time and not frames: 30 frames of 1/60 s last 0.5 s, and 0.5 / 0.02 gives
  // 25 steps against 30 updates.
  EXPECT_EQ(walk->fixedUpdates, 25) << "0.5 s of fixed 0.02 s steps";
  EXPECT_EQ(idle->updates, 0);
  EXPECT_EQ(idle->fixedUpdates, steps);
}

TEST_F(StateMachineTest, SwitchesEndTheCurrentStateThenStartTheNext) {
  struct Step { std::string action; std::vector<std::string> journal; bool walkActive; };
  // The entries aren't independent cases. They run in this order on one machine, and each expects
  // the state that the one before it left behind.
  const std::vector<Step> steps = {
      {"walk", {"start walk"}, true},
      {"walk again", {}, true},  // the current state: neither end nor start
      {"idle", {"end walk", "start idle"}, false},
      {"sprint (not registered)", {}, false},  // only a Sprint would match; Walk is not its exact class
      {"disable idle", {"end idle"}, false},
      {"disable with none current", {}, false},
  };
  for (const Step& step : steps) {
    g_journal.clear();
    if (step.action == "walk" || step.action == "walk again") walk->EnableState();
    if (step.action == "idle") machine->SwitchToState<Idle>();
    if (step.action == "sprint (not registered)") machine->SwitchToState<Sprint>();
    if (step.action == "disable idle" || step.action == "disable with none current") idle->DisableState();
    EXPECT_EQ(g_journal, step.journal) << step.action;
    EXPECT_EQ(walk->Activate(), step.walkActive) << step.action;
  }
  EXPECT_EQ(machine->CurrentState(), nullptr);
}

TEST_F(StateMachineTest, ASwitchAskedForFromEndStateRunsAfterTheCurrentSwitch) {
  walk->EnableState();
  Sprint* sprint = object->AddComponent<Sprint>();
  sprint->tag = "sprint";
  machine->AddState(sprint);
  // The request arrives while the switch from walk to idle is still running, so idle is started
  // first. Then the waiting request runs as a full switch of its own: idle ends and sprint starts.
  walk->onEnd = [this] { machine->SwitchToState<Sprint>(); };
  g_journal.clear();
  machine->SwitchToState<Idle>();
  EXPECT_EQ(g_journal, (std::vector<std::string>{"end walk", "start idle", "end idle", "start sprint"}));
  EXPECT_EQ(machine->CurrentState(), sprint);

  // A state that disables itself when it ends (the form that recursed without end).
  walk->onEnd = nullptr;
  g_journal.clear();
  // The disable also waits for the running switch. By then walk is current, so the delayed switch
  // to none ends walk and not sprint, and the machine is left without a state.
  sprint->onEnd = [this] { machine->GetState<Sprint>()->DisableState(); };
  machine->SwitchToState<Walk>();
  EXPECT_EQ(g_journal, (std::vector<std::string>{"end sprint", "start walk", "end walk"}));
  EXPECT_EQ(machine->CurrentState(), nullptr);
}

TEST_F(StateMachineTest, ARemovedCurrentStateKeepsTickingUntilTheMachineSwitchesAway) {
  walk->EnableState();
  // Takes walk out of the list and out of the lookup by class, but doesn't end it: it stays
  // current and gets three more updates below.
  machine->RemoveState(walk);
  EXPECT_EQ(machine->States().size(), 1u);
  EXPECT_EQ(machine->GetState<Walk>(), nullptr);
  engine.RunFrames(3);
  EXPECT_EQ(walk->updates, 3);
  machine->SwitchToState<Idle>();
  engine.RunFrames(3);
  EXPECT_EQ(walk->updates, 3);
  EXPECT_EQ(idle->updates, 3);
}

TEST_F(StateMachineTest, ADestroyedCurrentStateIsNotEnded) {
  walk->EnableState();
  engine::Object::DestroyImmediate(walk);
  // Cleared after the destruction, so the list shows only what the switch journals: a start for
  // idle and no end for the destroyed walk.
  g_journal.clear();
  machine->SwitchToState<Idle>();
  EXPECT_EQ(g_journal, (std::vector<std::string>{"start idle"}));
}

TEST(StateMachineUpdaterTest, CreatedBeforeTheFirstSceneAndRaisesTheThreeBeats) {
  // This test has no fixture, so it resets the static instance itself, before the engine is made
  // and again at the end.
  StateMachineUpdater::ResetStaticStateForTests();
  engine::Engine engine;
  SingletonAutoInitializeBase::OnBeforeSceneLoad({SingletonAutoInitializeBase::Entry::Of<StateMachineUpdater>()});
  StateMachineUpdater* updater = StateMachineUpdater::Instance();
  ASSERT_NE(updater, nullptr);
  EXPECT_EQ(updater->GetSceneObject().GetScene(), &engine.KeptScene());
  int updates = 0, steps = 0, lates = 0;
  updater->OnUpdate().AddListener([&] { ++updates; });
  updater->OnFixedUpdate().AddListener([&] { ++steps; });
  updater->OnLateUpdate().AddListener([&] { ++lates; });
  engine.RunFrames(60);
  EXPECT_EQ(updates, 60);
  EXPECT_EQ(lates, 60);
  // 60 frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s; the other two beats
  // come once a frame.
  EXPECT_EQ(steps, 50);
  StateMachineUpdater::ResetStaticStateForTests();
}

}  // namespace StateMachineTests
