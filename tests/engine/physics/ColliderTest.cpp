// Colliders: following the transform, scale on centre and size, bodies made of child colliders, meshes,
// materials and triggers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicMaterial.h"

using namespace engine;
using namespace engine::test;

namespace {

// Places colliders and bodies in a physics scene, then checks them with raycasts, overlap queries
// and bounds, or by running frames and reading where bodies end up. Tests of shape and placement
// query straight after a change, without a frame between, so the query itself has to notice it.
// Tests of falling, bouncing, sliding and attachment run frames first, because those results come
// from the simulation. Mesh refusal and material combining are driven by tables of parameters.
class ColliderTest : public PhysicsScene {};

// The collider a straight-down ray from high above (x, z) hits first, or null.
Collider* HitFromAbove(float x, float z, float* y = nullptr) {
  RaycastHit hit;
  // The ray starts at y = 50, so a collider higher than that is not seen. On a miss the height
  // behind y is left untouched.
  if (!Physics::Raycast(Ray(Vector3(x, 50, z), Vector3::Down()), hit)) return nullptr;
  if (y) *y = hit.point.y;
  return hit.collider;
}

TEST_F(ColliderTest, MovingTheTransformMovesTheCollider) {
  BoxCollider* box = MakeBox("Box", Vector3(0, 0, 0));
  EXPECT_EQ(HitFromAbove(0, 0), box);
  // No frame runs between the move and the queries, so they have to pick up the new pose by
  // themselves.
  box->GetTransform().SetPosition(Vector3(5, 0, 0));
  EXPECT_EQ(HitFromAbove(0, 0), nullptr);
  EXPECT_EQ(HitFromAbove(5, 0), box);
  // A parent's move carries the child's collider along.
  SceneObject* parent = Make("Parent", Vector3::Zero());
  box->GetTransform().SetParent(&parent->GetTransform());
  parent->GetTransform().SetPosition(Vector3(0, 0, 7));
  EXPECT_EQ(HitFromAbove(5, 7), box);
}

TEST_F(ColliderTest, ScaleAppliesToCentreAndSize) {
  BoxCollider* box = MakeBox("Box", Vector3::Zero(), Vector3(1, 1, 1));
  box->SetCenter(Vector3(0, 1, 0));
  box->GetTransform().SetLocalScale(Vector3(2, 2, 2));
  // Scale 2 takes the centre from y = 1 to 2 and the size from 1 to 2, so the box spans y from 1
  // to 3 and x from -1 to 1. That is why the ray at 0.9 hits with its top at 3 while the one at
  // 1.1 misses.
  const Bounds bounds = box->GetBounds();
  EXPECT_TRUE(Vector3::Approximately(bounds.center, Vector3(0, 2, 0)));
  EXPECT_TRUE(Vector3::Approximately(bounds.Size(), Vector3(2, 2, 2)));
  float top = 0.0f;
  EXPECT_EQ(HitFromAbove(0.9f, 0, &top), box);
  EXPECT_NEAR(top, 3.0f, 1e-3f);
  EXPECT_EQ(HitFromAbove(1.1f, 0), nullptr);
}

TEST_F(ColliderTest, ShapesScaleAndRotateTheirBounds) {
  SphereCollider* sphere = Make("Sphere", Vector3::Zero())->AddComponent<SphereCollider>();
  sphere->SetRadius(0.5f);
  sphere->GetTransform().SetLocalScale(Vector3(1, 3, 2));  // the largest axis scale wins
  EXPECT_FLOAT_EQ(sphere->WorldRadius(), 1.5f);

  CapsuleCollider* capsule = Make("Capsule", Vector3::Zero())->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(4.0f);
  capsule->SetDirection(CapsuleDirection::X);
  // The height of 4 includes the round ends, so the length along x is 4 and not 4 plus two radii;
  // the other axes show the diameter, 1.
  EXPECT_TRUE(Vector3::Approximately(capsule->GetBounds().Size(), Vector3(4, 1, 1)));
  capsule->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));  // x axis now along z
  EXPECT_TRUE(Vector3::Approximately(capsule->GetBounds().Size(), Vector3(1, 1, 4), 1e-4f));

  BoxCollider* box = MakeBox("Box", Vector3::Zero(), Vector3(2, 1, 1));
  box->GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
  // The quarter turn about z swaps the x and y extents. The tolerance absorbs rounding in the
  // rotation.
  EXPECT_TRUE(Vector3::Approximately(box->GetBounds().Size(), Vector3(1, 2, 1), 1e-4f));
}

TEST_F(ColliderTest, SizeAndCentreChangesAreSeenByTheNextQuery) {
  BoxCollider* box = MakeBox("Box", Vector3::Zero());
  EXPECT_EQ(HitFromAbove(2, 0), nullptr);
  // Width 6 reaches x = 3 and so covers the ray at 2. Moving the centre to 10 then shifts the span
  // to 7 to 13, which frees 2 and covers 12.
  box->SetSize(Vector3(6, 1, 1));
  EXPECT_EQ(HitFromAbove(2, 0), box);
  box->SetCenter(Vector3(10, 0, 0));
  EXPECT_EQ(HitFromAbove(2, 0), nullptr);
  EXPECT_EQ(HitFromAbove(12, 0), box);
}

TEST_F(ColliderTest, ChildCollidersMoveWithTheBodyAbove) {
  MakeGround();
  SceneObject* root = Make("Root", Vector3(0, 5, 0));
  Rigidbody* body = root->AddComponent<Rigidbody>();
  // The only collider sits 2 units to the side of the body, so landing on it would tip the body
  // over. With rotation frozen, root and child stay at the same height and the root's y can stand
  // for the box's.
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  SceneObject* child = Make("Child", Vector3::Zero());
  child->GetTransform().SetParent(&root->GetTransform(), false);
  child->GetTransform().SetLocalPosition(Vector3(2, 0, 0));
  BoxCollider* box = child->AddComponent<BoxCollider>();
  engine.RunFrames(1);
  EXPECT_EQ(box->AttachedRigidbody(), body);

  engine.RunFrames(150);  // falls until the child's box rests on the ground
  EXPECT_NEAR(root->GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_EQ(HitFromAbove(2, 0), box);

  // Detached, it stays where it was as a static collider.
  child->GetTransform().SetParent(nullptr);
  engine.RunFrames(1);
  EXPECT_EQ(box->AttachedRigidbody(), nullptr);
  EXPECT_EQ(HitFromAbove(2, 0), box);
}

// A kinematic body holds a ball on a part under it. Each case changes the part's place in the body's frame, the
// body's pose, or both, after two queries read every pose (the second after a move that changed no value):
// whatever keeps the part's frame in the body must still follow the part.
TEST_F(ColliderTest, APartOfABodyIsFoundWhereItIsAfterTheBodyOrThePartMoves) {
  struct Case {
    std::string label;
    std::function<void(Transform& root, Transform& part, SphereCollider& ball)> move;
    // World x where the ball must be found after the move, either 0 or 5; the test expects nothing
    // at the other one.
    float foundAtX;
  };
  // In the third case the body goes to x = 5 and the part to -5 within it, so the ball is back at
  // 0; using only one of the two changes would put it at 5 or -5. In the last, half a turn about x
  // = 2.5 carries the body from 0 to 5, and the part sits at its origin.
  const std::vector<Case> cases = {
      {"part moved under a still body", [](Transform&, Transform& part, SphereCollider&) { part.SetLocalPosition(Vector3(5, 0, 0)); }, 5},
      {"centre moved under a still body", [](Transform&, Transform&, SphereCollider& ball) { ball.SetCenter(Vector3(5, 0, 0)); }, 5},
      {"body moved, part moved back",
       [](Transform& root, Transform& part, SphereCollider&) {
         root.SetPosition(root.Position() + Vector3(5, 0, 0));
         part.SetLocalPosition(Vector3(-5, 0, 0));
       },
       0},
      {"body turned half round the point 2.5 along x",
       [](Transform& root, Transform&, SphereCollider&) {
         root.RotateAround(root.Position() + Vector3(2.5f, 0, 0), Vector3::Up(), 180);
       },
       5},
  };
  float height = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Bodies from earlier cases stay in the scene, so each case gets its own level 10 units higher
    // (50, 60, 70, 80) and its probes can't touch another case's ball.
    height += 10;
    SceneObject* root = Make("Root", Vector3(0, height, 0));
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    SceneObject* part = Make("Part", Vector3::Zero());
    part->GetTransform().SetParent(&root->GetTransform(), false);
    SphereCollider* ball = part->AddComponent<SphereCollider>();
    ASSERT_EQ(Physics::OverlapSphere(Vector3(0, height, 0), 0.1f).size(), 1u);
    // Assigning the position it already has must not lose the ball or list it twice.
    root->GetTransform().SetPosition(root->GetTransform().Position());
    ASSERT_EQ(Physics::OverlapSphere(Vector3(0, height, 0), 0.1f).size(), 1u);
    root->GetTransform().SetPosition(root->GetTransform().Position());
    ASSERT_EQ(Physics::OverlapSphere(Vector3(0, height, 0), 0.1f).size(), 1u);

    c.move(root->GetTransform(), part->GetTransform(), *ball);
    const float notAtX = c.foundAtX == 0 ? 5.0f : 0.0f;
    EXPECT_EQ(Physics::OverlapSphere(Vector3(c.foundAtX, height, 0), 0.1f).size(), 1u);
    // Catches a ball still being found at its old place, or at a place worked out from an outdated
    // frame.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(notAtX, height, 0), 0.1f).empty());
  }
}

TEST_F(ColliderTest, MeshPlaneIsHitFromItsFrontOnly) {
  MeshCollider* mesh = Make("Floor", Vector3(0, 1, 0))->AddComponent<MeshCollider>();
  mesh->SetPlane(Vector2(10, 10));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(2, 5, 3), Vector3::Down()), hit));
  EXPECT_EQ(hit.collider, mesh);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  EXPECT_TRUE(Vector3::Approximately(hit.normal, Vector3::Up(), 1e-4f));
  // From below, the ray meets the back of the plane's triangles, which doesn't count as a hit.
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3(2, -5, 3), Vector3::Up()), hit));
  EXPECT_FALSE(Physics::Raycast(Ray(Vector3(6, 5, 3), Vector3::Down()), hit));  // outside the 10 x 10
}

TEST_F(ColliderTest, BallsRestOnAMeshGround) {
  Make("Floor", Vector3::Zero())->AddComponent<MeshCollider>()->SetPlane(Vector2(20, 20));
  Rigidbody* ball = MakeBall("Ball", Vector3(1, 2, 1));
  engine.RunFrames(120);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f);
}

// Indices tried against a mesh of three vertices, where 0 to 2 are valid, and a piece of the error
// expected for them.
struct BadMeshCase {
  std::vector<int> triangles;
  std::string logged;
};

// Takes only the parameter interface, since ColliderTest already brings in the gtest Test base;
// TestWithParam would add a second one.
class BadMeshTest : public ColliderTest, public ::testing::WithParamInterface<BadMeshCase> {};

TEST_P(BadMeshTest, IsRefusedAndTheOldMeshKept) {
  MeshCollider* mesh = Make("Floor", Vector3::Zero())->AddComponent<MeshCollider>();
  mesh->SetPlane(Vector2(4, 4));
  LogCapture log;
  EXPECT_FALSE(mesh->SetMesh({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)}, GetParam().triangles));
  EXPECT_TRUE(log.Contains(LogType::Error, GetParam().logged));
  // The old plane has four vertices and the refused mesh three, so the count tells them apart. The
  // ray at (1.5, 1.5) does too: it is inside the 4 x 4 plane but outside the small triangle, where
  // x + z is at most 1.
  EXPECT_EQ(mesh->Vertices().size(), 4u);
  EXPECT_EQ(HitFromAbove(1.5f, 1.5f), mesh);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadMeshTest,
                         ::testing::Values(BadMeshCase{{0, 1}, "not a multiple of 3"},
                                           BadMeshCase{{0, 1, 3}, "refused index 3"},
                                           BadMeshCase{{0, -1, 2}, "refused index -1"}));

TEST_F(ColliderTest, MeshUnderABodyStaysStaticAndSaysSo) {
  SceneObject* object = Make("Floor", Vector3(0, 2, 0));
  object->AddComponent<MeshCollider>()->SetPlane(Vector2(4, 4));
  Rigidbody* body = object->AddComponent<Rigidbody>();
  // Capture starts after both components are added, so the warning has to come while the frames
  // run.
  LogCapture log;
  engine.RunFrames(20);
  EXPECT_TRUE(log.Contains(LogType::Warning, "stays static"));
  EXPECT_EQ(object->GetComponent<MeshCollider>()->AttachedRigidbody(), nullptr);
  EXPECT_LT(body->GetTransform().Position().y, 2.0f);  // the body itself still falls
}

struct CombineCase {
  float a;
  PhysicMaterialCombine modeA;
  float b;
  PhysicMaterialCombine modeB;
  float expected;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTest, TheHigherPriorityModeDecides) {
  const CombineCase c = GetParam();
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.a, c.modeA, c.b, c.modeB), c.expected);
  // Swapping the two sides must not change the result, as the order of a pair in contact should
  // not matter.
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.b, c.modeB, c.a, c.modeA), c.expected);
}

using M = PhysicMaterialCombine;
// The rows rank the modes Average, Minimum, Multiply, Maximum, from lowest to highest. Each mixed
// row gives a different number if the other mode won: 0.5 and 0.8 give 0.4 multiplied but 0.5 as a
// minimum, and 0.2 and 0.8 give 0.8 as a maximum but 0.16 multiplied.
INSTANTIATE_TEST_SUITE_P(Modes, CombineTest,
                         ::testing::Values(CombineCase{0.2f, M::Average, 0.8f, M::Average, 0.5f},
                                           CombineCase{0.2f, M::Minimum, 0.8f, M::Average, 0.2f},
                                           CombineCase{0.5f, M::Multiply, 0.8f, M::Minimum, 0.4f},
                                           CombineCase{0.2f, M::Maximum, 0.8f, M::Multiply, 0.8f}));

TEST_F(ColliderTest, BouncinessMakesABallRebound) {
  PhysicMaterial& bouncy = *DataAsset::Create<PhysicMaterial>();
  bouncy.SetBounciness(1.0f);
  // Maximum outranks the other modes, so the ball's 1.0 decides whatever the ground's material
  // asks for.
  bouncy.SetBounceCombine(PhysicMaterialCombine::Maximum);
  MakeGround();
  Rigidbody* dead = MakeBall("Dead", Vector3(0, 3, 0));
  Rigidbody* lively = MakeBall("Lively", Vector3(5, 3, 0));
  lively->GetComponent<SphereCollider>()->SetMaterial(&bouncy);
  float deadPeak = 0.0f;
  float livelyPeak = 0.0f;
  bool livelyLanded = false;
  for (int frame = 0; frame < 200; ++frame) {
    engine.RunFrames(1);
    livelyLanded = livelyLanded || lively->GetTransform().Position().y < 0.7f;
    // Counting begins only after the ball has come below 0.7; otherwise its starting height of 3
    // would pass for a rebound.
    if (livelyLanded) livelyPeak = std::max(livelyPeak, lively->GetTransform().Position().y);
    // The first frames are skipped for the same reason: they hold the fall from 3. Afterwards the
    // ball should stay near its resting height of 0.5.
    if (frame > 60) deadPeak = std::max(deadPeak, dead->GetTransform().Position().y);
  }
  EXPECT_GT(livelyPeak, 2.0f);
  EXPECT_LT(deadPeak, 0.6f);
}

TEST_F(ColliderTest, FrictionStopsASlidingBoxOnlyWhenThereIsSome) {
  PhysicMaterial& ice = *DataAsset::Create<PhysicMaterial>();
  ice.SetDynamicFriction(0.0f);
  // With Minimum, 0 wins over an Average or Minimum partner, and a Multiply partner also gives 0.
  ice.SetFrictionCombine(PhysicMaterialCombine::Minimum);
  MakeGround();
  Rigidbody* rough = MakeBox("Rough", Vector3(0, 0.5f, 0))->GetSceneObject().AddComponent<Rigidbody>();
  // Set 5 units away along z, while both boxes slide along x, so they never meet.
  BoxCollider* slickBox = MakeBox("Slick", Vector3(0, 0.5f, 5));
  slickBox->SetMaterial(&ice);
  Rigidbody* slick = slickBox->GetSceneObject().AddComponent<Rigidbody>();
  rough->SetVelocity(Vector3(4, 0, 0));
  slick->SetVelocity(Vector3(4, 0, 0));
  engine.RunFrames(50);
  // Both start at 4: friction must take nearly all of it from the rough box, while the slick one
  // may lose less than 0.5.
  EXPECT_LT(rough->Velocity().x, 0.5f);
  EXPECT_GT(slick->Velocity().x, 3.5f);
}

TEST_F(ColliderTest, TriggerLetsBodiesThrough) {
  BoxCollider* ground = MakeGround();
  ground->SetIsTrigger(true);
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 1, 0));
  engine.RunFrames(60);
  EXPECT_LT(ball->GetTransform().Position().y, -1.0f);
  // And back to solid: what falls next lands.
  ground->SetIsTrigger(false);
  // Dropped at x = 3, clear of the column the first ball fell through.
  Rigidbody* second = MakeBall("Second", Vector3(3, 1, 0));
  engine.RunFrames(60);
  EXPECT_NEAR(second->GetTransform().Position().y, 0.5f, 0.02f);
}

}  // namespace
