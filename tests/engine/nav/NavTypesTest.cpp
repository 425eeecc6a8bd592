// The navigation components through the type registry: a clone carries their settings and builds the
// same mesh, and out-of-range values read from a file are repaired when the agent wakes.
#include <gtest/gtest.h>

#include <string>

#include "NavTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/data/ObjectCloner.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTypes.h"
#include "engine/reflect/CoreTypes.h"

using namespace engine;
using namespace navtest;

namespace {

// Builds small navigation scenes in code, passes them through the cloner or the JSON reader, and
// checks what comes out by reading component values back and asking for a path. The engine member
// is constructed before the constructor body runs, so it already exists when the core types and
// then the navigation types are registered. Both tests look at the clone rather than the object it
// was made from.
class NavTypesTest : public ::testing::Test {
 protected:
  NavTypesTest() {
    RegisterCoreTypes();
    RegisterNavTypes();
  }
  Engine engine;
};

TEST_F(NavTypesTest, AClonedLevelKeepsItsSourcesAndAgentSettings) {
  SceneObject* level = SceneObject::Create("Level");
  NavMeshSource* ground = AddGround(20, 20);
  ground->GetTransform().SetParent(&level->GetTransform());
  // The wall spans z from -6 to 6 on ground reaching from -10 to 10, so it blocks the straight
  // line along z = 0 but leaves a gap at each end.
  NavMeshSource* wall = AddObstacle(0, 0, {2, 2, 12});
  wall->GetTransform().SetParent(&level->GetTransform());
  NavMeshAgent* agent = AddAgent({-5, 0, 0});
  agent->GetTransform().SetParent(&level->GetTransform());
  agent->SetSpeed(10.0f);
  agent->SetStoppingDistance(0.75f);
  agent->SetAutoBraking(false);
  agent->SetAvoidanceType(ObstacleAvoidanceType::LowQualityObstacleAvoidance);
  agent->SetRadius(0.3f);

  SceneObject* copy = ObjectCloner::Instantiate(*level);
  ASSERT_NE(copy, nullptr);
  const NavMeshAgent* copiedAgent = copy->GetComponentInChildren<NavMeshAgent>();
  ASSERT_NE(copiedAgent, nullptr);
  EXPECT_FLOAT_EQ(copiedAgent->Speed(), 10.0f);
  EXPECT_FLOAT_EQ(copiedAgent->StoppingDistance(), 0.75f);
  EXPECT_FALSE(copiedAgent->AutoBraking());
  EXPECT_EQ(copiedAgent->AvoidanceType(), ObstacleAvoidanceType::LowQualityObstacleAvoidance);
  EXPECT_FLOAT_EQ(copiedAgent->Radius(), 0.3f);
  const std::vector<NavMeshSource*> sources = copy->GetComponentsInChildren<NavMeshSource>();
  ASSERT_EQ(sources.size(), 2u);
  // Relies on the sources coming back in the order they were parented: ground first, wall second.
  EXPECT_EQ(sources[1]->Role(), NavMeshSourceRole::Obstacle);
  EXPECT_EQ(sources[1]->Size(), Vector3(2, 2, 12));
  // Only the copy remains: it alone makes the wall the path goes round.
  Object::DestroyImmediate(level);
  std::vector<Vector3> corners;
  ASSERT_EQ(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, corners), NavMeshPathStatus::PathComplete);
  // A straight path has just its start and end, so a third corner shows that it bends round the
  // wall.
  EXPECT_GT(corners.size(), 2u);
}

TEST_F(NavTypesTest, OutOfRangeAgentValuesFromAFileAreRepairedOnWake) {
  AddGround(10, 10);
  SceneObject* original = SceneObject::Create("Unit");
  NavMeshAgent* agent = original->AddComponent<NavMeshAgent>();
  std::string error;
  // The read itself accepts the bad values and succeeds; the repair is expected only once a clone
  // carrying them wakes.
  ASSERT_TRUE(
      JsonReader::Overwrite(std::string(R"({"m_speed": -3, "m_radius": 0, "m_acceleration": 12, "m_avoidance": 9})"),
                            *agent, ResourceReferences(), &error))
      << error;
  LogCapture log;
  SceneObject* copy = ObjectCloner::Instantiate(*original);
  const NavMeshAgent* repaired = copy->GetComponent<NavMeshAgent>();
  EXPECT_FLOAT_EQ(repaired->Speed(), NavMeshAgent::c_defaultSpeed);
  EXPECT_FLOAT_EQ(repaired->Radius(), NavMeshAgent::c_defaultRadius);
  EXPECT_FLOAT_EQ(repaired->Acceleration(), 12.0f);
  EXPECT_EQ(repaired->AvoidanceType(), ObstacleAvoidanceType::HighQualityObstacleAvoidance);
  // One warning each for speed -3, radius 0 and avoidance 9; the acceleration of 12 is in range
  // and passes silently.
  EXPECT_EQ(log.Count(LogType::Warning), 3);
}

}  // namespace
