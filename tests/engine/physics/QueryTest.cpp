// Ray casts and overlap spheres: masks, triggers, distances, ordering, and what a hit reports.
#include <gtest/gtest.h>

#include <string>

#include "PhysicsScene.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr int c_pieces = 8;
constexpr int c_zones = 9;

// Along +x from the origin at y = 0.5: a piece box at x = 3 (layer 8), a trigger zone at x = 6 (layer 9),
// a piece ball at x = 9 (layer 8) and a box on the "ignore ray cast" layer at x = 12; ground below.
class QueryTest : public PhysicsScene {
 protected:
  void SetUp() override {
    MakeGround();
    MakeBox("Piece", Vector3(3, 0.5f, 0), Vector3::One(), c_pieces);
    MakeBox("Zone", Vector3(6, 0.5f, 0), Vector3::One(), c_zones)->SetIsTrigger(true);
    SceneObject* ball = Make("Ball", Vector3(9, 0.5f, 0), c_pieces);
    ball->AddComponent<SphereCollider>();
    MakeBox("Hidden", Vector3(12, 0.5f, 0), Vector3::One(), Physics::c_ignoreRaycastLayer);
  }
};

struct RayCase {
  std::string label;
  Vector3 origin;
  float maxDistance;
  int mask;
  QueryTriggerInteraction triggers;
  bool globalHitsTriggers;
  std::string expected;  // collider's object name, "" for no hit
  float distance;
};

class RayTableTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTableTest, HitsWhatTheMaskAndTriggerChoiceAllow) {
  const RayCase c = GetParam();
  Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
  RaycastHit hit;
  const bool found = Physics::Raycast(Ray(c.origin, Vector3::Right()), hit, c.maxDistance, c.mask, c.triggers);
  if (c.expected.empty()) {
    EXPECT_FALSE(found) << c.label << " hit " << (found ? hit.collider->Name() : "");
    return;
  }
  ASSERT_TRUE(found) << c.label;
  EXPECT_EQ(hit.collider->Name(), c.expected) << c.label;
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.label;
  EXPECT_TRUE(Vector3::Approximately(hit.point, c.origin + Vector3::Right() * c.distance, 1e-3f)) << c.label;
}

const Vector3 c_start(0, 0.5f, 0);
const float c_inf = Physics::c_infinity;
using Q = QueryTriggerInteraction;
constexpr int c_all = Physics::c_allLayers;
constexpr int c_default = Physics::c_defaultRaycastLayers;

INSTANTIATE_TEST_SUITE_P(
    Cases, RayTableTest,
    ::testing::Values(
        RayCase{"nearest first", c_start, c_inf, c_default, Q::UseGlobal, true, "Piece", 2.5f},
        RayCase{"too short", c_start, 2.4f, c_default, Q::UseGlobal, true, "", 0},
        RayCase{"just long enough", c_start, 2.6f, c_default, Q::UseGlobal, true, "Piece", 2.5f},
        RayCase{"mask skips the piece layer", c_start, c_inf, 1 << c_zones, Q::UseGlobal, true, "Zone", 5.5f},
        RayCase{"triggers ignored", c_start, c_inf, 1 << c_zones, Q::Ignore, true, "", 0},
        RayCase{"global setting off", Vector3(4, 0.5f, 0), c_inf, c_default, Q::UseGlobal, false, "Ball", 4.5f},
        RayCase{"collide overrides the global setting", Vector3(4, 0.5f, 0), c_inf, c_default, Q::Collide, false,
                "Zone", 1.5f},
        RayCase{"starting inside a box misses it", Vector3(3, 0.5f, 0), c_inf, 1 << c_pieces, Q::UseGlobal, true,
                "Ball", 5.5f},
        RayCase{"default mask skips the ignore layer", Vector3(10, 0.5f, 0), c_inf, c_default, Q::UseGlobal, true,
                "", 0},
        RayCase{"explicit mask reaches it", Vector3(10, 0.5f, 0), c_inf, c_all, Q::UseGlobal, true, "Hidden", 1.5f}),
    [](const ::testing::TestParamInfo<RayCase>& info) {
      std::string name = info.param.label;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(QueryTest, HitReportsNormalBodyAndTransform) {
  SceneObject* crate = Make("Crate", Vector3(0, 5, 0));
  crate->AddComponent<BoxCollider>();
  Rigidbody* body = crate->AddComponent<Rigidbody>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, -10), Vector3(0, 0, 2), hit));
  EXPECT_EQ(hit.collider, crate->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.GetRigidbody(), body);
  EXPECT_EQ(hit.GetTransform(), &crate->GetTransform());
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_TRUE(Vector3::Approximately(hit.normal, Vector3::Back(), 1e-4f));
}

TEST_F(QueryTest, LongRaysStayPrecise) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(3, 5000, 0), Vector3::Down()), hit, c_inf, 1 << c_pieces));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
}

TEST_F(QueryTest, BadRaysHitNothing) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray(c_start, Vector3::Zero()), hit));
  EXPECT_FALSE(Physics::Raycast(Ray(c_start, Vector3::Right()), hit, 0.0f));
  EXPECT_FALSE(Physics::Raycast(Ray(c_start, Vector3::Right()), hit, -5.0f));
}

TEST_F(QueryTest, RaycastAllGivesEachColliderOnceNearestFirst) {
  const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray(c_start, Vector3::Right()), c_inf, c_all);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider->Name(), "Piece");
  EXPECT_EQ(hits[1].collider->Name(), "Zone");
  EXPECT_EQ(hits[2].collider->Name(), "Ball");
  EXPECT_EQ(hits[3].collider->Name(), "Hidden");
  EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
  EXPECT_EQ(Physics::RaycastAll(Ray(c_start, Vector3::Right()), 7.0f, c_all, Q::Ignore).size(), 1u);
}

TEST_F(QueryTest, OverlapSphereListsByInstanceIdWhateverTheDistance) {
  // Made far to near, so instance-id order differs from distance order.
  BoxCollider* far = MakeBox("Far", Vector3(0.9f, 20, 0));
  BoxCollider* near = MakeBox("Near", Vector3(-0.6f, 20, 0));
  BoxCollider* grazing = MakeBox("Grazing", Vector3(0, 20, 0.999f));
  MakeBox("Outside", Vector3(0, 20, -2.0f));
  const std::vector<Collider*> found = Physics::OverlapSphere(Vector3(0, 20, 0), 0.5f);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], far);
  EXPECT_EQ(found[1], near);
  EXPECT_EQ(found[2], grazing);
}

TEST_F(QueryTest, OverlapSphereFollowsMaskAndTriggerChoice) {
  const Vector3 center(6, 0.5f, 0);  // inside the zone, 2.5 from the piece and ball
  EXPECT_EQ(Physics::OverlapSphere(center, 2.0f, c_all).size(), 2u);  // zone and ground
  EXPECT_EQ(Physics::OverlapSphere(center, 2.0f, 1 << c_zones).size(), 1u);
  EXPECT_EQ(Physics::OverlapSphere(center, 2.0f, 1 << c_zones, Q::Ignore).size(), 0u);
  const std::vector<Collider*> pieces = Physics::OverlapSphere(center, 3.0f, 1 << c_pieces);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->Name(), "Piece");
  EXPECT_EQ(pieces[1]->Name(), "Ball");
}

TEST_F(QueryTest, OverlapSphereNamesEachColliderOfABodyByItsOwnLayer) {
  SceneObject* root = Make("Unit", Vector3(0, 30, 0), c_pieces);
  root->AddComponent<BoxCollider>();
  root->AddComponent<Rigidbody>()->SetIsKinematic(true);
  SceneObject* head = Make("Head", Vector3(0, 31, 0), c_zones);
  head->GetTransform().SetParent(&root->GetTransform());
  head->AddComponent<SphereCollider>();
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 30.5f, 0), 1.0f).size(), 2u);
  const std::vector<Collider*> heads = Physics::OverlapSphere(Vector3(0, 30.5f, 0), 1.0f, 1 << c_zones);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0]->Name(), "Head");
  EXPECT_EQ(heads[0]->AttachedRigidbody(), root->GetComponent<Rigidbody>());
}

TEST_F(QueryTest, NegativeRadiusFindsNothingAndSaysSo) {
  LogCapture log;
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(6, 0.5f, 0), -1.0f).empty());
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_FALSE(Physics::OverlapSphere(Vector3(6, 0.5f, 0), 0.0f).empty());  // the point inside the zone
}

TEST_F(QueryTest, ALayerChangeIsSeenByTheNextQuery) {
  BoxCollider* extra = MakeBox("Extra", Vector3(0, 40, 0), Vector3::One(), c_pieces);
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 40, 0), 0.1f, 1 << c_pieces).size(), 1u);
  extra->GetSceneObject().SetLayer(0);
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 40, 0), 0.1f, 1 << c_pieces).empty());
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 40, 0), 0.1f, 1 << 0).size(), 1u);
}

TEST_F(QueryTest, ABodyLosingOneColliderKeepsTheOthersFindable) {
  SceneObject* root = Make("Cart", Vector3(0, 50, 0));
  root->AddComponent<Rigidbody>()->SetIsKinematic(true);
  BoxCollider* front = root->AddComponent<BoxCollider>();
  front->SetCenter(Vector3(0, 0, 1));
  BoxCollider* back = root->AddComponent<BoxCollider>();
  back->SetCenter(Vector3(0, 0, -1));
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 50, 0), 1.2f).size(), 2u);
  Object::DestroyImmediate(front);
  const std::vector<Collider*> left = Physics::OverlapSphere(Vector3(0, 50, 0), 1.2f);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], back);
}

TEST_F(QueryTest, ChangingTheLayerMatrixKeepsEverythingFindable) {
  EXPECT_EQ(Physics::RaycastAll(Ray(c_start, Vector3::Right()), Physics::c_infinity, c_all).size(), 4u);
  Physics::IgnoreLayerCollision(c_pieces, c_zones);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(c_zones, c_pieces));
  EXPECT_EQ(Physics::RaycastAll(Ray(c_start, Vector3::Right()), Physics::c_infinity, c_all).size(), 4u);
}

TEST_F(QueryTest, DisabledAndInactiveCollidersAreNotFound) {
  BoxCollider* extra = MakeBox("Extra", Vector3(0, 40, 0));
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 40, 0), 0.1f).size(), 1u);
  extra->SetEnabled(false);
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 40, 0), 0.1f).empty());
  extra->SetEnabled(true);
  extra->GetSceneObject().SetActive(false);
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 40, 0), 0.1f).empty());
  extra->GetSceneObject().SetActive(true);
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 40, 0), 0.1f).size(), 1u);
}

}  // namespace
