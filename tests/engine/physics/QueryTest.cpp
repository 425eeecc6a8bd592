// Ray casts and overlap spheres: masks, triggers, distances, ordering, and what a hit reports.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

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

// What Bullet's own contactTest reports for a sphere at the centre: every collider, triggers too, with a
// contact point at distance 0 or less, in instance-id order.
std::vector<Collider*> ContactTestOverlap(const Vector3& center, float radius) {
  struct Collect : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::vector<Collider*> found;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
      if (point.getDistance() > 0) return 0;
      const bool probeFirst = wrap0->getCollisionObject() == probe;
      Collider* collider = probeFirst ? PhysicsWorld::ColliderOf(wrap1->getCollisionObject(), index1)
                                      : PhysicsWorld::ColliderOf(wrap0->getCollisionObject(), index0);
      if (collider) found.push_back(collider);
      return 0;
    }
  };
  PhysicsWorld& world = PhysicsWorld::Current();
  world.SyncBeforeQuery();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z)));
  Collect collect;
  collect.probe = &probe;
  world.BulletWorld().contactTest(&probe, collect);
  std::sort(collect.found.begin(), collect.found.end(),
            [](const Collider* a, const Collider* b) { return a->GetInstanceId() < b->GetInstanceId(); });
  collect.found.erase(std::unique(collect.found.begin(), collect.found.end()), collect.found.end());
  return collect.found;
}

std::string Names(const std::vector<Collider*>& colliders) {
  std::string names;
  for (const Collider* c : colliders) names += c->Name() + " ";
  return names;
}

TEST_F(QueryTest, OverlapSphereFindsExactlyWhatBulletsContactTestFinds) {
  // Spheres of several sizes (static, trigger, scaled, riding a body as a trigger), a capsule, a box body
  // and a dynamic ball, around x = 0, z = 10, and probes that just touch, just miss or cross them.
  std::vector<std::pair<Vector3, float>> spheres;  // centre and world radius of each sphere collider
  const auto sphereAt = [&](const std::string& name, const Vector3& at, float radius, float scale) {
    SphereCollider* sphere = Make(name, at)->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->GetTransform().SetLocalScale(Vector3(scale, scale, scale));
    spheres.emplace_back(at, radius * scale);
    return sphere;
  };
  sphereAt("Small", Vector3(0, 0.5f, 10), 0.25f, 1.0f);
  sphereAt("Large", Vector3(1.7f, 0.5f, 10.3f), 0.75f, 1.0f);
  sphereAt("Scaled", Vector3(-1.3f, 0.9f, 9.1f), 0.5f, 1.3f);
  sphereAt("Sensor", Vector3(0.4f, 0.5f, 11.2f), 0.6f, 1.0f)->SetIsTrigger(true);
  SphereCollider* rider = sphereAt("Rider", Vector3(-0.8f, 0.5f, 11.4f), 0.4f, 1.0f);
  rider->SetIsTrigger(true);
  rider->GetSceneObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
  CapsuleCollider* capsule = Make("Capsule", Vector3(1.1f, 1.0f, 8.6f))->AddComponent<CapsuleCollider>();
  capsule->SetCenter(Vector3(0, 0.3f, 0));
  MakeBox("Crate", Vector3(-1.9f, 0.5f, 10.8f))->GetSceneObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
  MakeBall("Ball", Vector3(0.9f, 0.5f, 12.1f));
  for (int frame = 0; frame < 3; ++frame) engine.Step();  // the ball settles on the ground

  std::vector<std::pair<Vector3, float>> probes;
  // Probes whose surface meets a sphere's exactly, or a few float steps inside or outside it.
  const Vector3 directions[] = {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0.6f, 0, 0.8f),
                                Vector3(-0.48f, 0.6f, 0.64f)};
  for (const auto& [at, radius] : spheres) {
    for (const Vector3& direction : directions) {
      for (const float probeRadius : {0.0f, 0.3f, 1.1f}) {
        const float gap = radius + std::max(probeRadius, 1e-4f);
        for (int steps = -3; steps <= 3; ++steps) {
          float distance = gap;
          for (int k = 0; k < std::abs(steps); ++k) distance = std::nextafter(distance, steps < 0 ? 0.0f : 10.0f);
          probes.emplace_back(at + direction * distance, probeRadius);
        }
      }
    }
  }
  std::mt19937 random(25);
  std::uniform_real_distribution<float> across(-2.5f, 2.5f);
  std::uniform_real_distribution<float> sizes(0.0f, 1.6f);
  for (int i = 0; i < 400; ++i) probes.emplace_back(Vector3(across(random), 0.5f + 0.3f * across(random), 10.0f + across(random)), sizes(random));

  int touching = 0;
  for (const auto& [center, radius] : probes) {
    const std::vector<Collider*> expected = ContactTestOverlap(center, radius);
    const std::vector<Collider*> found = Physics::OverlapSphere(center, radius, c_all, Q::Collide);
    ASSERT_EQ(found, expected) << "probe at (" << center.x << ", " << center.y << ", " << center.z << ") radius "
                               << radius << ": found " << Names(found) << "instead of " << Names(expected);
    touching += found.empty() ? 0 : 1;
  }
  // The sweep must cover both answers, or it shows nothing.
  EXPECT_GT(touching, 100);
  EXPECT_LT(touching, static_cast<int>(probes.size()) - 100);
}

TEST_F(QueryTest, AColliderMovedSinceTheLastQueryIsFoundWhereItIsNow) {
  SphereCollider* ball = Make("Mover", Vector3(0, 60, 0))->AddComponent<SphereCollider>();
  ASSERT_EQ(Physics::OverlapSphere(Vector3(0, 60, 0), 0.1f).size(), 1u);
  ball->GetTransform().SetPosition(Vector3(5, 60, 0));
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 60, 0), 0.1f).empty());
  EXPECT_EQ(Physics::OverlapSphere(Vector3(5, 60, 0), 0.1f).size(), 1u);
  ball->SetRadius(3.0f);
  EXPECT_EQ(Physics::OverlapSphere(Vector3(2.5f, 60, 0), 0.1f).size(), 1u);
}

// The chain Far > Near > Leaf holds a ball at the leaf. Each case moves the ball 5 along x through one of the
// three transforms, after a query read every pose and a move of an unrelated transform was followed by a query:
// a query whose sync skipped the walk over the colliders must still see the move.
TEST_F(QueryTest, AMoveOfTheColliderOrAnyParentIsSeenByTheNextQuery) {
  struct Case {
    std::string label;
    std::function<void(Transform& far, Transform& near, Transform& leaf)> move;
  };
  const std::vector<Case> cases = {
      {"far moved", [](Transform& far, Transform&, Transform&) { far.SetPosition(far.Position() + Vector3(5, 0, 0)); }},
      {"near moved", [](Transform&, Transform& near, Transform&) { near.SetLocalPosition(Vector3(5, 0, 0)); }},
      {"leaf moved", [](Transform&, Transform&, Transform& leaf) { leaf.SetPosition(leaf.Position() + Vector3(5, 0, 0)); }},
      {"far turned half round the point 2.5 along x",
       [](Transform& far, Transform&, Transform&) { far.RotateAround(far.Position() + Vector3(2.5f, 0, 0), Vector3::Up(), 180); }},
      {"leaf moved under a parent 5 further on",
       [](Transform& far, Transform&, Transform& leaf) {
         Transform& other = Make("Other", far.Position() + Vector3(5, 0, 0))->GetTransform();
         leaf.SetParent(&other, false);
       }},
      {"near moved after the leaf moved and came back",
       [](Transform&, Transform& near, Transform& leaf) {
         leaf.SetLocalPosition(Vector3(0, 3, 0));
         leaf.SetLocalPosition(Vector3::Zero());
         near.SetLocalPosition(Vector3(5, 0, 0));
       }},
  };
  Transform& elsewhere = Make("Elsewhere", Vector3(-30, 0, 0))->GetTransform();
  float height = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    height += 10;
    Transform& far = Make("Far", Vector3(0, height, 0))->GetTransform();
    Transform& near = Make("Near", Vector3::Zero())->GetTransform();
    near.SetParent(&far, false);
    Transform& leaf = Make("Leaf", Vector3::Zero())->GetTransform();
    leaf.SetParent(&near, false);
    leaf.GetSceneObject().AddComponent<SphereCollider>()->SetRadius(0.5f);
    ASSERT_EQ(Physics::OverlapSphere(Vector3(0, height, 0), 0.1f).size(), 1u);
    elsewhere.SetPosition(elsewhere.Position() + Vector3(0, 1, 0));
    ASSERT_EQ(Physics::OverlapSphere(Vector3(0, height, 0), 0.1f).size(), 1u);

    c.move(far, near, leaf);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, height, 0), 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere(Vector3(5, height, 0), 0.1f).size(), 1u);
  }
}

// Every object only the scene moves (static colliders, kinematic bodies and the colliders riding them) must
// have its box where it is in the broadphase after each sync and step: queries and the step trust that box.
void ExpectBoxesWhereTheObjectsAre(const std::string& when) {
  const btCollisionObjectArray& objects = PhysicsWorld::Current().BulletWorld().getCollisionObjectArray();
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject& object = *objects[i];
    if (!object.isStaticOrKinematicObject()) continue;
    btVector3 boxMin;
    btVector3 boxMax;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), boxMin, boxMax);
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    // The fourth lane of a vector is no part of a box.
    const auto same = [](const btVector3& a, const btVector3& b) { return a.x() == b.x() && a.y() == b.y() && a.z() == b.z(); };
    // Bullet grows a box by the contact threshold when it updates one, not when the object is added.
    const bool grown = same(proxy.m_aabbMin, boxMin - threshold) && same(proxy.m_aabbMax, boxMax + threshold);
    const bool asAdded = same(proxy.m_aabbMin, boxMin) && same(proxy.m_aabbMax, boxMax);
    EXPECT_TRUE(grown || asAdded) << when << ": object " << i << " has a box elsewhere";
  }
}

// Whether the broadphase keeps the collider's own object among its moving proxies (those handed a box in the
// last two steps); one left alone longer moves to its fixed set, and which set holds a proxy decides when the
// broadphase drops its pairs, and so the order of the contacts the solver walks.
bool AmongMovingProxies(const Collider& collider) {
  const btCollisionObjectArray& objects = PhysicsWorld::Current().BulletWorld().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (objects[i]->getUserPointer() != &collider) continue;
    return static_cast<const btDbvtProxy*>(objects[i]->getBroadphaseHandle())->stage != btDbvtBroadphase::STAGECOUNT;
  }
  ADD_FAILURE() << collider.Name() << " has no object of its own";
  return false;
}

// A rig like the board under the camera: a kinematic carrier (a flat box) with a trigger riding it and a static
// post beside it. Each case moves the rig or a part of it three frames running, and after each query and each
// step every box must be where its object is, whether the move changed the boxes or posed them where they were.
TEST_F(QueryTest, BoxesFollowEveryMoveAndAPosedStaticColliderStaysAmongTheMovingProxies) {
  struct Case {
    std::string label;
    bool posesRig;
    std::function<void(Transform& rig, Transform& carrier, Transform& rider)> move;
  };
  const std::vector<Case> cases = {
      {"rig posed where it is", true,
       [](Transform& rig, Transform&, Transform&) { rig.SetPositionAndRotation(rig.Position(), rig.Rotation()); }},
      {"rig moved a hair", true,
       [](Transform& rig, Transform&, Transform&) { rig.SetPosition(rig.Position() + Vector3(0.01f, 0, 0)); }},
      {"rig turned a quarter", true, [](Transform& rig, Transform&, Transform&) { rig.Rotate(Vector3(0, 90, 0)); }},
      {"carrier moved away and back", false,
       [](Transform&, Transform& carrier, Transform&) {
         carrier.SetLocalPosition(Vector3(0, 5, 0));
         carrier.SetLocalPosition(Vector3::Zero());
       }},
      {"rider moved on the carrier", false,
       [](Transform&, Transform&, Transform& rider) { rider.SetLocalPosition(rider.LocalPosition() + Vector3(0.2f, 0, 0)); }},
  };
  float height = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    height += 10;
    Transform& rig = Make("Rig", Vector3(0, height, 0))->GetTransform();
    SceneObject* carrier = Make("Carrier", Vector3(0, height, 0));
    carrier->GetTransform().SetParent(&rig);
    carrier->AddComponent<BoxCollider>()->SetSize(Vector3(2, 0.5f, 1));
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    SceneObject* rider = Make("Rider", Vector3(0, height + 1, 0));
    rider->GetTransform().SetParent(&carrier->GetTransform());
    SphereCollider* riderSphere = rider->AddComponent<SphereCollider>();
    riderSphere->SetRadius(0.3f);
    riderSphere->SetIsTrigger(true);
    BoxCollider* post = MakeBox("Post", Vector3(4, height, 0));
    post->GetTransform().SetParent(&rig);
    engine.RunFrames(3);
    for (int frame = 0; frame < 3; ++frame) {
      c.move(rig, carrier->GetTransform(), rider->GetTransform());
      EXPECT_EQ(Physics::OverlapSphere(rider->GetTransform().Position(), 0.05f).size(), 1u);
      ExpectBoxesWhereTheObjectsAre("after the query of frame " + std::to_string(frame));
      engine.RunFrames(1);
      ExpectBoxesWhereTheObjectsAre("after the step of frame " + std::to_string(frame));
      // Bullet boxes no static object itself: posed each frame, the post must be handed its box each frame.
      if (c.posesRig) {
        EXPECT_TRUE(AmongMovingProxies(*post)) << "after the step of frame " << frame;
      }
    }
  }
}

}  // namespace
