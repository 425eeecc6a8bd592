// Agents: defaults, walking round obstacles, stopping, braking, turning, avoidance, following the object,
// leaving the crowd, and the frame and clock they move on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "NavTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationService.h"

using namespace engine;
using namespace navtest;

namespace {

// Fixture for the agent tests. GoogleTest builds a new one for each test, so each starts with its
// own engine and an empty scene, which the navtest helpers then fill with ground, obstacles and
// agents. Tests set up the scene, give an agent a destination, step the engine and read the result
// from the agent, its transform or the crowd.
class NavMeshAgentTest : public ::testing::Test {
 protected:
  // Steps until done() holds or the limit is reached; the frames run.
  int RunUntil(const std::function<bool()>& done, int limit = 1200) {
    // done() is asked before the first step and again after the last, so a predicate may also
    // gather maxima or flags along the way. Reaching the limit isn't a failure: the count is
    // simply returned, and callers must check afterwards that the goal was met. The default of
    // 1200 frames is 20 s at 60 frames a second.
    int frames = 0;
    while (!done() && frames < limit) {
      engine.Step();
      ++frames;
    }
    return frames;
  }

  // The crowd's own record of an agent.
  const dtCrowdAgent* CrowdAgentOf(const NavMeshAgent* agent) {
    // The record is found through the user data, which points back at the component. Unused slots
    // are skipped first, as their fields describe no current agent. The result is null when the
    // agent isn't in the crowd. Look it up again after stepping rather than keep it, since a
    // rebuilt mesh can give the agent a new slot.
    NavCrowd& crowd = engine.GetService<NavigationService>().Crowd();
    for (int i = 0; i < crowd.Capacity(); ++i) {
      const dtCrowdAgent* a = crowd.Agent(i);
      if (a->active && a->params.userData == agent) return a;
    }
    return nullptr;
  }

  // Counts what the crowd holds right now, so it shows whether a removal takes effect at once or
  // only at the end of a frame.
  int CrowdSize() { return engine.GetService<NavigationService>().Crowd().ActiveCount(); }

  Engine engine;
};

TEST_F(NavMeshAgentTest, StartsWithTheEngineDefaults) {
  AddGround(10, 10);
  const NavMeshAgent* agent = AddAgent({0, 0, 0});
  EXPECT_FLOAT_EQ(agent->Speed(), 3.5f);
  EXPECT_FLOAT_EQ(agent->Acceleration(), 8.0f);
  EXPECT_FLOAT_EQ(agent->AngularSpeed(), 120.0f);
  EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.0f);
  EXPECT_TRUE(agent->AutoBraking());
  EXPECT_FLOAT_EQ(agent->Radius(), 0.5f);
  EXPECT_FLOAT_EQ(agent->Height(), 2.0f);
  EXPECT_FALSE(agent->IsStopped());
  // With no destination set, the agent reports a complete path, nothing left to walk and its own
  // position as the destination.
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);
  EXPECT_EQ(agent->Destination(), agent->GetTransform().Position());
}

TEST_F(NavMeshAgentTest, WalksRoundAnObstacleAndStopsWithinItsStoppingDistance) {
  AddGround(40, 40);
  AddObstacle(0, 0, {4, 2, 20});
  NavMeshAgent* agent = AddAgent({-10, 0, 0});
  agent->SetStoppingDistance(1.5f);
  const Vector3 goal{10, 0, 0};
  ASSERT_TRUE(agent->SetDestination(goal));
  bool enteredWall = false;
  const int frames = RunUntil([&] {
    const Vector3 p = agent->GetTransform().Position();
    // The wall's half sizes are 2 and 10. The agent's centre should keep its radius of 0.5 away;
    // testing with 0.4 leaves 0.1 for numerical slack.
    enteredWall |= std::fabs(p.x) < 2.0f + 0.4f && std::fabs(p.z) < 10.0f + 0.4f;
    // HasPath is asked as well, because an agent without a path also reports 0 remaining and
    // stands still.
    return agent->HasPath() && agent->RemainingDistance() <= 1.5f && agent->Velocity().Magnitude() < 0.01f;
  });
  EXPECT_FALSE(enteredWall);
  // 31 m at 3.5 m/s take about 8.9 s, or 530 frames. Walking straight through the wall would need
  // only some 320, so the lower bound also proves the detour.
  EXPECT_GT(frames, 60 * 8);  // about 31 m round the wall at 3.5 m/s
  EXPECT_LT(frames, 60 * 13);
  engine.RunFrames(60);  // and it stays there
  const float distance = FlatDistance(agent->GetTransform().Position(), goal);
  EXPECT_LE(distance, 1.5f + 0.05f);
  EXPECT_GE(distance, 1.5f - 0.2f);  // braked to stop at the distance, not past it
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
  // It faces the way it walked last: from round the wall's end towards the goal.
  const Vector3 forward = agent->GetTransform().Forward();
  // Heading to lower z at the end means it came round the wall's +z end. Start, goal and wall are
  // symmetric about z = 0, so this also fixes which end the path picks.
  EXPECT_GT(forward.x, 0.3f);
  EXPECT_LT(forward.z, 0.0f);
}

TEST_F(NavMeshAgentTest, AcceleratesToItsSpeedAndBrakesOnlyWithAutoBraking) {
  AddGround(60, 10);
  struct Run {
    bool autoBraking;
    float speedHalfAMetreBefore;
    float firstFrameSpeed;
    float topSpeed;
  };
  // The two runs follow one another in lanes 6 m apart, at z = -3 and z = 3, so the first agent,
  // still in the scene, isn't in the way of the second.
  Run runs[] = {{true, 0, 0, 0}, {false, 0, 0, 0}};
  float z = -3.0f;
  for (Run& run : runs) {
    NavMeshAgent* agent = AddAgent({-20, 0, z});
    agent->SetAutoBraking(run.autoBraking);
    agent->SetDestination({20, 0, z});
    z += 6.0f;
    // One step alone, so that the speed gained in a single frame can be read before the rest of
    // the walk.
    engine.Step();
    run.firstFrameSpeed = agent->Velocity().Magnitude();
    RunUntil([&] {
      run.topSpeed = std::max(run.topSpeed, agent->Velocity().Magnitude());
      return agent->RemainingDistance() < 0.5f;
    });
    run.speedHalfAMetreBefore = agent->Velocity().Magnitude();
  }
  for (const Run& run : runs) {
    // At 8 m/s² one frame of 1/60 s adds at most 0.133 m/s; a jump straight to full speed would
    // fail.
    EXPECT_LE(run.firstFrameSpeed, 8.0f / 60.0f + 0.01f);
    EXPECT_NEAR(run.topSpeed, 3.5f, 0.1f);  // the crowd's velocity sampling may overshoot a little
  }
  // Stopping within 0.5 m at 8 m/s² allows sqrt(2 * 8 * 0.5) = 2.83 m/s. With the slack that is
  // 3.03, still below the 3.2 the unbraked run must exceed, so the two results can't be confused.
  EXPECT_LT(runs[0].speedHalfAMetreBefore, std::sqrt(2.0f * 8.0f * 0.5f) + 0.2f);
  EXPECT_GT(runs[1].speedHalfAMetreBefore, 3.2f);
}

TEST_F(NavMeshAgentTest, TurnsTowardsItsVelocityAtItsAngularSpeed) {
  AddGround(30, 30);
  NavMeshAgent* agent = AddAgent({0, 0, 0});
  agent->SetDestination({0, 0, -10});  // behind it: it faces +z
  float largestStep = 0.0f;
  Quaternion previous = agent->GetTransform().Rotation();
  RunUntil(
      [&] {
        // previous is renewed at each check, so each difference spans one frame. The first check
        // comes before any step and compares the rotation with itself, giving 0.
        const Quaternion now = agent->GetTransform().Rotation();
        largestStep = std::max(largestStep, Quaternion::Angle(previous, now));
        previous = now;
        return Vector3::Dot(agent->GetTransform().Forward(), Vector3::Back()) > 0.999f;
      },
      300);
  // Asked again because RunUntil may have ended at its limit of 300 frames. A half turn at 2
  // degrees a frame needs about 90.
  EXPECT_GT(Vector3::Dot(agent->GetTransform().Forward(), Vector3::Back()), 0.999f);
  // 120 degrees a second are 2 a frame. The upper bound catches snapping round, the lower one a
  // turn that never reaches its full rate.
  EXPECT_LE(largestStep, 120.0f / 60.0f + 0.01f);
  EXPECT_GT(largestStep, 1.9f);
  agent->SetUpdateRotation(false);
  // The new goal lies to the side, so the agent would have to turn if rotation updates were still
  // on.
  agent->SetDestination({10, 0, -5});
  const Quaternion kept = agent->GetTransform().Rotation();
  engine.RunFrames(60);
  EXPECT_TRUE(Quaternion::Approximately(agent->GetTransform().Rotation(), kept));
}

TEST_F(NavMeshAgentTest, TwoAgentsWalkingAtEachOtherPassWithoutOverlapping) {
  AddGround(30, 30);
  NavMeshAgent* a = AddAgent({-8, 0, 0}, "A");
  NavMeshAgent* b = AddAgent({8, 0, 0}, "B");
  a->SetDestination({8, 0, 0});
  b->SetDestination({-8, 0, 0});
  float closest = 100.0f, sideways = 0.0f;
  RunUntil([&] {
    const Vector3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
    // The smallest gap has to be tracked on each frame, since the agents are far apart again by
    // the time they arrive.
    closest = std::min(closest, FlatDistance(pa, pb));
    sideways = std::max({sideways, std::fabs(pa.z), std::fabs(pb.z)});
    return a->RemainingDistance() < 0.05f && b->RemainingDistance() < 0.05f;
  });
  EXPECT_GE(closest, 0.9f);  // two radii of 0.5, give or take the crowd's collision slack
  // Both start and end on z = 0, so leaving that line can only come from making way for each
  // other.
  EXPECT_GT(sideways, 0.3f);
  EXPECT_LT(FlatDistance(a->GetTransform().Position(), {8, 0, 0}), 0.1f);
  EXPECT_LT(FlatDistance(b->GetTransform().Position(), {-8, 0, 0}), 0.1f);
}

TEST_F(NavMeshAgentTest, SettingTheObjectsPositionMovesTheAgent) {
  AddGround(30, 30);
  NavMeshAgent* agent = AddAgent({-10, 0, 0});
  agent->SetDestination({10, 0, 0});
  engine.RunFrames(30);
  agent->GetTransform().SetPosition({5, 0, 8});
  engine.Step();
  const Vector3 p = agent->GetTransform().Position();
  // The agent keeps walking during the step, but at 3.5 m/s a frame covers only 0.06 m, so it must
  // still be close to the new place.
  EXPECT_LT(FlatDistance(p, {5, 0, 8}), 0.1f);
  EXPECT_LT(std::fabs(p.y), 0.3f);  // on the mesh, just above the ground
  // The move changes where it walks from, not where it walks to: the destination is kept and
  // reached below.
  EXPECT_TRUE(agent->HasPath());
  RunUntil([&] { return agent->RemainingDistance() < 0.05f; });
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {10, 0, 0}), 0.1f);
  // A turn alone leaves the agent where it is.
  RunUntil([&] { return agent->Velocity().Magnitude() < 1e-3f; });
  // Taken only once the agent has stopped, or its own walking would look like an effect of the
  // turn.
  const Vector3 before = agent->GetTransform().Position();
  agent->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
  engine.Step();
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), before), 0.01f);
}

// The agent follows its object when the object's pose version moved since it last looked. Here the object
// goes under a parent that changed one time less than its old one, which brought a version made of summed
// change counts back to the one the agent remembered.
TEST_F(NavMeshAgentTest, AMoveUnderANewParentMovesTheAgent) {
  AddGround(30, 30);
  Transform& left = SceneObject::Create("Left")->GetTransform();
  left.SetPosition({0, 0, 0});
  // This leaves the pose as it was but counts as a second change, while the other parent gets only
  // one. That difference is what the test depends on, so the line must stay.
  left.SetLocalRotation(Quaternion::Identity());
  Transform& right = SceneObject::Create("Right")->GetTransform();
  right.SetPosition({6, 0, 0});
  NavMeshAgent* agent = AddAgent({-5, 0, 0});
  // The parent is at the origin, so the local position is (-5, 0, 0) whichever way it is computed.
  agent->GetTransform().SetParent(&left);
  engine.RunFrames(5);
  // With false the local position is kept instead of the world position, so the object jumps to 6
  // - 5 = 1 on x.
  agent->GetTransform().SetParent(&right, false);
  engine.RunFrames(2);
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {1, 0, 0}), 0.1f);
  // The transform alone could read 1 even if the agent had missed the move. The crowd's own
  // position shows that it followed.
  const dtCrowdAgent* inCrowd = CrowdAgentOf(agent);
  ASSERT_NE(inCrowd, nullptr);
  EXPECT_LT(FlatDistance(Vector3(inCrowd->npos[0], inCrowd->npos[1], inCrowd->npos[2]), {1, 0, 0}), 0.1f);
}

TEST_F(NavMeshAgentTest, AnAgentEnabledOffTheMeshIsPlacedWhenItsObjectIsMovedOntoIt) {
  AddGround(20, 20);
  // Capturing has to begin before the agent is added, so that a warning given on enabling is
  // caught too.
  LogCapture log;
  // The ground ends at z = 10, so the agent starts 50 m away from it.
  NavMeshAgent* agent = AddAgent({0, 0, 60});
  engine.Step();
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_TRUE(log.Contains(LogType::Warning, "stays off the mesh"));
  engine.RunFrames(3);
  EXPECT_EQ(log.Count(LogType::Warning), 1);       // said once
  EXPECT_FALSE(agent->SetDestination({5, 0, 5}));  // kept for later
  // As a unit released from the board: its object is put on a sampled point of the mesh.
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({-3, 0, -3}, 100.0f, hit));
  agent->GetTransform().SetPosition(hit.position);
  engine.Step();
  EXPECT_TRUE(agent->IsOnNavMesh());
  // The destination refused above was remembered, so the agent walks to it without a second call
  // once it is on the mesh.
  RunUntil([&] { return agent->RemainingDistance() < 0.05f; });
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {5, 0, 5}), 0.1f);
  agent->GetTransform().SetPosition({0, 0, 60});  // moved away from the mesh: it leaves the crowd
  engine.Step();
  EXPECT_FALSE(agent->IsOnNavMesh());
  // Out of the crowd, the object stays exactly where it was put and isn't pulled back to the mesh.
  EXPECT_EQ(agent->GetTransform().Position(), Vector3(0, 0, 60));
}

TEST_F(NavMeshAgentTest, RemovingTheComponentOrItsObjectRemovesTheCrowdAgent) {
  AddGround(20, 20);
  NavMeshAgent* a = AddAgent({-2, 0, 0});
  NavMeshAgent* b = AddAgent({2, 0, 0});
  NavMeshAgent* c = AddAgent({0, 0, 2});
  // Let the agents settle into the crowd before counting them.
  engine.Step();
  EXPECT_EQ(CrowdSize(), 3);
  Object::Destroy(a);
  EXPECT_EQ(CrowdSize(), 3);  // at the end of the frame
  engine.Step();
  EXPECT_EQ(CrowdSize(), 2);
  // Destroying the whole object must take its agent along, just as destroying the component does.
  Object::Destroy(&b->GetSceneObject());
  engine.Step();
  EXPECT_EQ(CrowdSize(), 1);
  // Deactivating acts at once, unlike Destroy: the count is already 0 without a step.
  c->GetSceneObject().SetActive(false);
  EXPECT_EQ(CrowdSize(), 0);
  // Moved while out of the crowd, so on its return the agent must be placed at the new position,
  // not at the one it left.
  c->GetTransform().SetPosition({4, 0, 4});
  c->GetSceneObject().SetActive(true);
  engine.Step();
  EXPECT_EQ(CrowdSize(), 1);
  EXPECT_LT(FlatDistance(c->GetTransform().Position(), {4, 0, 4}), 0.01f);
  c->SetEnabled(false);
  EXPECT_EQ(CrowdSize(), 0);
  // The service counts agents apart from the crowd, so both have to drop to zero.
  EXPECT_EQ(engine.GetService<NavigationService>().AgentCount(), 0);
}

TEST_F(NavMeshAgentTest, StopBrakesAndKeepsThePathResumeWalksOn) {
  AddGround(40, 10);
  NavMeshAgent* agent = AddAgent({-15, 0, 0});
  agent->SetDestination({15, 0, 0});
  // 1.5 s is enough to reach full speed, so Stop has something to brake.
  engine.RunFrames(90);
  agent->Stop();
  EXPECT_TRUE(agent->IsStopped());
  // From 3.5 m/s at 8 m/s² a stop takes 0.44 s, about 27 frames; 60 leave ample room.
  engine.RunFrames(60);
  EXPECT_LT(agent->Velocity().Magnitude(), 0.01f);
  const Vector3 stoppedAt = agent->GetTransform().Position();
  EXPECT_TRUE(agent->HasPath());
  // The way is a straight line along x, so what is left is simply 15 minus the current x.
  EXPECT_NEAR(agent->RemainingDistance(), 15 - stoppedAt.x, 0.1f);
  engine.RunFrames(30);
  // A stopped agent mustn't creep, so its position is compared without a tolerance.
  EXPECT_EQ(agent->GetTransform().Position(), stoppedAt);
  agent->Resume();
  RunUntil([&] { return agent->RemainingDistance() < 0.05f; });
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {15, 0, 0}), 0.1f);
  // Unlike Stop, this gives up the path, and the remaining distance falls to 0 with it.
  agent->ResetPath();
  EXPECT_FALSE(agent->HasPath());
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, WarpJumpsAndKeepsTheDestination) {
  AddGround(30, 30);
  NavMeshAgent* agent = AddAgent({-10, 0, -10});
  agent->SetDestination({10, 0, 10});
  engine.RunFrames(10);
  // Warp moves the object within the call; the position is checked before any further step.
  ASSERT_TRUE(agent->Warp({8, 0, -8}));
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {8, 0, -8}), 0.01f);
  EXPECT_EQ(agent->Destination(), Vector3(10, 0, 10));
  // The ground reaches only to x = 15, so the point is 65 m beyond it. A failed warp must leave
  // both the position and the walk as they were.
  EXPECT_FALSE(agent->Warp({80, 0, 0}));  // nowhere near the mesh: it stays
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {8, 0, -8}), 0.01f);
  RunUntil([&] { return agent->RemainingDistance() < 0.05f; });
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {10, 0, 10}), 0.1f);
  // Jumping about on the mesh mustn't cause it to be built again.
  EXPECT_LT(engine.GetService<NavigationService>().BuildCount(), 2);
}

TEST_F(NavMeshAgentTest, RadiusAndHeightReadBackAsSetAndApplyScaled) {
  AddGround(20, 20);
  NavMeshAgent* agent = AddAgent({0, 0, 0});
  agent->SetRadius(0.4f);
  agent->SetHeight(1.5f);
  agent->GetTransform().SetLocalScale({2, 3, 1});
  // The crowd's record is checked after a step, which gives the agent the chance to pass on its
  // new size and scale.
  engine.Step();
  // The getters give the values as set; only the crowd sees them scaled: 0.4 * max(2, 1) = 0.8 and
  // 1.5 * 3 = 4.5.
  EXPECT_FLOAT_EQ(agent->Radius(), 0.4f);
  EXPECT_FLOAT_EQ(agent->Height(), 1.5f);
  const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
  ASSERT_NE(crowdAgent, nullptr);
  EXPECT_FLOAT_EQ(crowdAgent->params.radius, 0.8f);  // the larger of x and z
  EXPECT_FLOAT_EQ(crowdAgent->params.height, 4.5f);
  // Begun only here, so the count covers just the three refused values. Each is refused with one
  // warning and the old value stays; NAN needs its own check, as comparisons with it are false.
  LogCapture log;
  agent->SetRadius(-1.0f);
  agent->SetSpeed(NAN);
  agent->SetStoppingDistance(-0.5f);
  EXPECT_FLOAT_EQ(agent->Radius(), 0.4f);
  EXPECT_FLOAT_EQ(agent->Speed(), 3.5f);
  EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.0f);
  EXPECT_EQ(log.Count(LogType::Warning), 3);
}

// The crowd's settings for an agent standing still follow each change of what they are made of, one
// after another, and a new slot taken where it stands (the mesh rebuilt) while nothing else changes.
TEST_F(NavMeshAgentTest, TheCrowdSettingsFollowEveryChangeOfWhatTheyAreMadeOf) {
  AddGround(20, 10);
  NavMeshAgent* agent = AddAgent({0, 0, 0});
  SceneObject* parent = SceneObject::Create("Parent");
  NavigationService& navigation = engine.GetService<NavigationService>();
  struct Settings {
    float radius, height, acceleration, maxSpeed;
    bool avoids;
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
    Settings expected;
  };
  // The rows build on each other, so their order matters and each expectation includes the changes
  // before it. Stopping shows as a top speed of 0, which then has to survive the new slot. The
  // scales multiply: an own x scale of 2 makes the radius 0.3 * 2 = 0.6, and the parent's y scale
  // of 3 makes the height 1.2 * 3 = 3.6 without touching the radius.
  const Change changes[] = {
      {"none", [] {}, {0.5f, 2.0f, 8.0f, 3.5f, true}},
      {"radius", [&] { agent->SetRadius(0.3f); }, {0.3f, 2.0f, 8.0f, 3.5f, true}},
      {"height", [&] { agent->SetHeight(1.2f); }, {0.3f, 1.2f, 8.0f, 3.5f, true}},
      {"acceleration", [&] { agent->SetAcceleration(5.0f); }, {0.3f, 1.2f, 5.0f, 3.5f, true}},
      {"speed", [&] { agent->SetSpeed(2.0f); }, {0.3f, 1.2f, 5.0f, 2.0f, true}},
      {"stop", [&] { agent->Stop(); }, {0.3f, 1.2f, 5.0f, 0.0f, true}},
      {"new slot while stopped", [&] { navigation.Build(); }, {0.3f, 1.2f, 5.0f, 0.0f, true}},
      {"no avoidance", [&] { agent->SetAvoidanceType(ObstacleAvoidanceType::NoObstacleAvoidance); },
       {0.3f, 1.2f, 5.0f, 0.0f, false}},
      {"own scale", [&] { agent->GetTransform().SetLocalScale({2, 1, 1}); }, {0.6f, 1.2f, 5.0f, 0.0f, false}},
      {"parent", [&] { agent->GetTransform().SetParent(&parent->GetTransform()); }, {0.6f, 1.2f, 5.0f, 0.0f, false}},
      {"parent's scale", [&] { parent->GetTransform().SetLocalScale({1, 3, 1}); }, {0.6f, 3.6f, 5.0f, 0.0f, false}},
  };
  for (const Change& change : changes) {
    change.apply();
    engine.RunFrames(2);
    // Fetched anew for each row, because the rebuild puts the agent in a new slot.
    const dtCrowdAgent* crowdAgent = CrowdAgentOf(agent);
    ASSERT_NE(crowdAgent, nullptr) << change.what;
    const dtCrowdAgentParams& params = crowdAgent->params;
    EXPECT_FLOAT_EQ(params.radius, change.expected.radius) << change.what;
    // The range in which the crowd looks for neighbours and walls grows with the scaled radius: 12
    // * 0.5 = 6 m at first, 7.2 m at a radius of 0.6.
    EXPECT_FLOAT_EQ(params.collisionQueryRange, 12.0f * change.expected.radius) << change.what;
    EXPECT_FLOAT_EQ(params.height, change.expected.height) << change.what;
    EXPECT_FLOAT_EQ(params.maxAcceleration, change.expected.acceleration) << change.what;
    EXPECT_FLOAT_EQ(params.maxSpeed, change.expected.maxSpeed) << change.what;
    EXPECT_EQ((params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) != 0, change.expected.avoids) << change.what;
  }
  // The first build and the one asked for in the table; changes to the agent or its parents add
  // none.
  EXPECT_EQ(navigation.BuildCount(), 2);
}

// Records the agent's position in its object's update and after-update callbacks.
class PositionProbe : public Component {
 public:
  // Each gets one entry per frame, so the same index in both means the same frame.
  std::vector<Vector3> inUpdate, inLateUpdate;

 protected:
  void Update() override { inUpdate.push_back(GetTransform().Position()); }
  void LateUpdate() override { inLateUpdate.push_back(GetTransform().Position()); }
};

TEST_F(NavMeshAgentTest, MovesOncePerFrameAfterTheUpdatesOnTheGameClock) {
  AddGround(30, 30);
  NavMeshAgent* agent = AddAgent({-10, 0, 0});
  PositionProbe* probe = agent->GetSceneObject().AddComponent<PositionProbe>();
  agent->SetDestination({10, 0, 0});
  engine.RunFrames(30);
  ASSERT_EQ(probe->inUpdate.size(), 30u);
  // The first frames are skipped so that the agent is well under way. The loop ends one entry
  // early because each frame is compared with the update of the next.
  for (size_t i = 10; i + 1 < probe->inUpdate.size(); ++i) {
    EXPECT_GT(probe->inLateUpdate[i].x, probe->inUpdate[i].x);  // moved between the two
    EXPECT_EQ(probe->inLateUpdate[i], probe->inUpdate[i + 1]);  // and not again before the next update
  }
  // At scale 0 frames still run but no game time passes, so the agent must not move at all.
  Time::SetTimeScale(0.0f);
  const Vector3 frozen = agent->GetTransform().Position();
  engine.RunFrames(20);
  EXPECT_EQ(agent->GetTransform().Position(), frozen);
  Time::SetTimeScale(1.0f);
  // The path outlived the pause: a single step at normal speed moves it on towards the goal.
  engine.Step();
  EXPECT_GT(agent->GetTransform().Position().x, frozen.x);
}

TEST_F(NavMeshAgentTest, DestinationsOnAnIslandOrOffTheMesh) {
  AddGround(10, 10);
  // The second ground spans x from 25 to 35, which leaves a gap of 20 m after the first one ends
  // at 5.
  AddGround(10, 10, 30, 0);
  NavMeshAgent* agent = AddAgent({0, 0, 0});
  // Accepted although it can't be reached: the point itself is on the mesh, and only the path
  // falls short.
  ASSERT_TRUE(agent->SetDestination({30, 0, 0}));
  // While a path is still pending the status isn't final, so the wait includes it. For a partial
  // path the remaining distance runs to the path's end, not to the destination, or this would
  // never hold.
  RunUntil([&] { return !agent->PathPending() && agent->HasPath() && agent->RemainingDistance() < 0.05f; });
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
  EXPECT_NEAR(agent->GetTransform().Position().x, 5 - 0.7f, 0.2f);  // the near edge
  EXPECT_FALSE(agent->SetDestination({0, 0, 40}));                  // 35 m from the mesh: refused, the path is kept
  EXPECT_EQ(agent->Destination(), Vector3(30, 0, 0));
}

TEST_F(NavMeshAgentTest, AgentsKeepWalkingWhenTheMeshIsRebuiltUnderThem) {
  AddGround(40, 40);
  NavMeshAgent* agent = AddAgent({-12, 0, 0});
  agent->SetDestination({12, 0, 0});
  // Half a second in, the agent is still near x = -11, well clear of where the obstacle lands.
  engine.RunFrames(30);
  AddObstacle(0, 0, {2, 2, 16});  // dropped in its way
  bool enteredWall = false;
  RunUntil([&] {
    const Vector3 p = agent->GetTransform().Position();
    // Half sizes of 1 and 8, again with 0.4 of the 0.5 radius as margin.
    enteredWall |= std::fabs(p.x) < 1.0f + 0.4f && std::fabs(p.z) < 8.0f + 0.4f;
    return agent->RemainingDistance() < 0.05f;
  });
  EXPECT_FALSE(enteredWall);
  // One build for the bare ground and one for the obstacle, not one per frame.
  EXPECT_EQ(engine.GetService<NavigationService>().BuildCount(), 2);
  EXPECT_LT(FlatDistance(agent->GetTransform().Position(), {12, 0, 0}), 0.1f);
}

TEST_F(NavMeshAgentTest, TheCrowdGrowsForManyAgents) {
  AddGround(60, 60);
  std::vector<NavMeshAgent*> agents;
  std::vector<float> startZ;
  for (int i = 0; i < 150; ++i) {
    // Fifteen columns 3 m apart and ten rows 2 m apart, so the agents start without overlapping.
    // Agent 16, for example, is in column 1 of row 1, at x = -22 and z = -23.
    const Vector3 start{-25.0f + static_cast<float>(i % 15) * 3.0f, 0, -25.0f + static_cast<float>(i / 15) * 2.0f};
    agents.push_back(AddAgent(start));
    // They all walk the same 20 m along +z, so the rows follow one another instead of meeting head
    // on.
    agents.back()->SetDestination(start + Vector3{0, 0, 20});
    startZ.push_back(start.z);
  }
  engine.RunFrames(180);  // 3 s: up to 10 m each
  EXPECT_EQ(CrowdSize(), 150);
  for (size_t i = 0; i < agents.size(); ++i) {
    EXPECT_TRUE(agents[i]->IsOnNavMesh());
    // Half the distance free walking would allow, since agents in a crowd slow each other down.
    EXPECT_GT(agents[i]->GetTransform().Position().z - startZ[i], 5.0f) << i;
  }
}

// The same scene run twice in fresh engines.
std::vector<Vector3> RunCrowdScene() {
  // The engine lives only for this call, so the second run inherits nothing from the first. The
  // positions are returned as copies because the agents don't outlive it.
  Engine engine;
  AddGround(30, 30);
  AddObstacle(0, 0, {3, 2, 6});
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 8; ++i) {
    agents.push_back(AddAgent({-10, 0, -4.0f + static_cast<float>(i)}));
    // The order is mirrored: the agent starting at z = -4 heads for 4. The paths therefore cross
    // near the obstacle, which brings avoidance into play, the part most sensitive to small
    // differences.
    agents.back()->SetDestination({10, 0, 4.0f - static_cast<float>(i)});
  }
  // 5 s at 3.5 m/s cover 17.5 m of at least 20, so most agents are compared on their way, not
  // resting at goals that would hide a difference.
  engine.RunFrames(300);
  std::vector<Vector3> positions;
  for (const NavMeshAgent* a : agents) positions.push_back(a->GetTransform().Position());
  return positions;
}

// A plain TEST without the fixture, so that the engine inside RunCrowdScene is the only one alive.
TEST(NavMeshAgentDeterminism, TheSameInputsGiveTheSameMoves) { EXPECT_EQ(RunCrowdScene(), RunCrowdScene()); }

}  // namespace
