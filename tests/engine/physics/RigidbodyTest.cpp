// Bodies: gravity and resting, drag against its formula, force modes, constraints, kinematic moves, pose
// writes, sleep.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace engine::test;

namespace {

// Adds nothing to PhysicsScene, but the parameterised fixtures below derive from it to share the
// same engine and Make helpers. The expected values rely on each frame of RunFrames being one
// physics step of 0.02 s.
class RigidbodyTest : public PhysicsScene {};

// Moves its body by a fixed velocity through MovePosition in every physics step.
class KinematicMover : public Component {
 public:
  Vector3 velocity{2, 0, 0};
  // Target of the latest step, kept so that a test can compare the pose after the frame with what
  // was asked for.
  Vector3 requested;
  int steps = 0;

 protected:
  // The target starts from the body's current position, so the moves add up: at 2 m/s each step
  // asks for another 0.04 m. The object must also carry a Rigidbody, because the lookup result is
  // used unchecked.
  void FixedUpdate() override {
    Rigidbody* body = GetComponent<Rigidbody>();
    requested = body->Position() + velocity * 0.02f;
    body->MovePosition(requested);
    ++steps;
  }
};

TEST_F(RigidbodyTest, FallsUnderGravityRestsOnTheGroundAndFallsAsleep) {
  MakeGround();
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 3, 0));
  engine.RunFrames(10);
  EXPECT_LT(ball->GetTransform().Position().y, 3.0f);
  EXPECT_LT(ball->Velocity().y, -1.0f);

  engine.RunFrames(140);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->Velocity().Magnitude(), 0.0f, 0.05f);

  // Coming to rest is not yet sleep: the body has to stay still for a while first, hence the extra
  // four seconds.
  engine.RunFrames(200);
  EXPECT_TRUE(ball->IsSleeping());
}

struct DragCase {
  float drag;
  float angularDrag;
};

class DragTest : public RigidbodyTest, public ::testing::WithParamInterface<DragCase> {};

// With drag 4 each step keeps 1 - 4 * 0.02 = 0.92 of the velocity, so ten steps bring 10 m/s down
// to about 4.34 m/s. Angular drag 6 keeps 0.88 per step and brings 5 rad/s down to about 1.39.
TEST_P(DragTest, VelocityShrinksByOneMinusDragTimesStepEachStep) {
  const DragCase c = GetParam();
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 10, 0));
  ball->SetUseGravity(false);
  ball->SetDrag(c.drag);
  ball->SetAngularDrag(c.angularDrag);
  ball->SetVelocity(Vector3(10, 0, 0));
  ball->SetAngularVelocity(Vector3(0, 5, 0));
  const int steps = 10;
  engine.RunFrames(steps);

  // The clamp matters for drag 60, where 1 - 1.2 would be -0.2 and the body would reverse instead
  // of stopping.
  const float factor = std::pow(std::max(0.0f, 1.0f - c.drag * 0.02f), static_cast<float>(steps));
  const float angularFactor = std::pow(std::max(0.0f, 1.0f - c.angularDrag * 0.02f), static_cast<float>(steps));
  EXPECT_NEAR(ball->Velocity().x, 10.0f * factor, 1e-3f);
  EXPECT_NEAR(ball->AngularVelocity().y, 5.0f * angularFactor, 1e-3f);
  // The position integrates the damped velocity of each step.
  float expectedX = 0.0f;
  // The sum starts at i = 1 because damping comes before the move: with drag 4 the first step
  // covers 9.2 * 0.02 = 0.184 m, not 0.2 m.
  for (int i = 1; i <= steps; ++i) {
    expectedX += 10.0f * std::pow(std::max(0.0f, 1.0f - c.drag * 0.02f), static_cast<float>(i)) * 0.02f;
  }
  EXPECT_NEAR(ball->GetTransform().Position().x, expectedX, 1e-3f);
}

// 0 is no drag; 4 and 6 are the board pieces' values, far beyond what a [0, 1] damping accepts; 60 stops
// the body in one step.
INSTANTIATE_TEST_SUITE_P(Values, DragTest,
                         ::testing::Values(DragCase{0.0f, 0.0f}, DragCase{0.5f, 0.05f}, DragCase{4.0f, 6.0f},
                                           DragCase{60.0f, 100.0f}));

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one step, force (10, 0, 0) on 2 kg
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsItsModeSays) {
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 10, 0));
  ball->SetUseGravity(false);
  // A mass other than 1 keeps the modes apart: at 1 kg, Force and Acceleration would both give 0.2
  // m/s, and Impulse and VelocityChange both 10.
  ball->SetMass(2.0f);
  ball->AddForce(Vector3(10, 0, 0), GetParam().mode);
  EXPECT_EQ(ball->Velocity(), Vector3::Zero());  // applied at the step, not at once
  engine.RunFrames(1);
  EXPECT_NEAR(ball->Velocity().x, GetParam().expectedSpeed, 1e-4f);
  // A second step without a new AddForce: a force that was not cleared after its step would double
  // the speed here.
  engine.RunFrames(1);
  EXPECT_NEAR(ball->Velocity().x, GetParam().expectedSpeed, 1e-4f);  // applied once
}

// Force and Acceleration are scaled by the step, Force and Impulse are divided by the mass. The
// speeds are therefore 0.1, 0.2, 5 and 10 m/s.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f * 0.02f / 2.0f},
                                           ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(RigidbodyTest, TorqueModesAgreeWithEachOther) {
  Rigidbody* a = MakeBall("A", Vector3(0, 10, 0));
  Rigidbody* b = MakeBall("B", Vector3(5, 10, 0));
  Rigidbody* c = MakeBall("C", Vector3(10, 10, 0));
  for (Rigidbody* body : {a, b, c}) {
    body->SetUseGravity(false);
    // Damping would pull c below the 3 rad/s that is expected exactly as set.
    body->SetAngularDrag(0.0f);
  }
  engine.RunFrames(1);  // in the simulation, so the inertia is known
  // An impulse of 0.2 equals a torque of 0.2 / 0.02 = 10 acting for one step, so a and b must spin
  // alike whatever the inertia is. The velocity change on c bypasses the inertia.
  a->AddTorque(Vector3(0, 0.2f, 0), ForceMode::Impulse);
  b->AddTorque(Vector3(0, 0.2f / 0.02f, 0), ForceMode::Force);
  c->AddTorque(Vector3(0, 3, 0), ForceMode::VelocityChange);
  engine.RunFrames(1);
  EXPECT_GT(a->AngularVelocity().y, 0.0f);
  EXPECT_NEAR(a->AngularVelocity().y, b->AngularVelocity().y, 1e-4f);
  EXPECT_NEAR(c->AngularVelocity().y, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ForceAtAPointOffTheCentreAlsoSpins) {
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 10, 0));
  ball->SetUseGravity(false);
  // The point is given in world space, 1 m to the +x side of the centre. On the default mass of 1
  // the impulse also gives the full 1 m/s along z.
  ball->AddForceAtPosition(Vector3(0, 0, 1), Vector3(1, 10, 0), ForceMode::Impulse);
  engine.RunFrames(1);
  EXPECT_NEAR(ball->Velocity().z, 1.0f, 1e-4f);
  // r = +x, F = +z: the torque r x F points along -y.
  EXPECT_LT(ball->AngularVelocity().y, 0.0f);
}

// Gravity stays on, so an unchanged y shows that the frozen axis resists it. The free x axis
// covers about 20 * 0.02 = 0.4 m, which the 0.3 bound leaves room for.
TEST_F(RigidbodyTest, ConstraintsLockWorldAxes) {
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 10, 0));
  ball->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  ball->SetVelocity(Vector3(1, 0, 0));
  ball->SetAngularVelocity(Vector3(0, 5, 0));
  engine.RunFrames(20);
  EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, 10.0f);
  EXPECT_GT(ball->GetTransform().Position().x, 0.3f);
  EXPECT_NEAR(ball->AngularVelocity().Magnitude(), 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicMoveFromAPhysicsStepAppliesInThatStepAndPushesDynamicBodies) {
  MakeGround();
  SceneObject* pusher = Make("Pusher", Vector3(0, 0.5f, 0));
  pusher->AddComponent<BoxCollider>();
  Rigidbody* body = pusher->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  KinematicMover* mover = pusher->AddComponent<KinematicMover>();
  BoxCollider* crateBox = MakeBox("Crate", Vector3(2, 0.5f, 0));
  Rigidbody* crate = crateBox->GetSceneObject().AddComponent<Rigidbody>();

  engine.RunFrames(1);  // components start after the frame's physics step
  EXPECT_EQ(mover->steps, 0);
  engine.RunFrames(1);
  EXPECT_EQ(mover->steps, 1);
  EXPECT_TRUE(Vector3::Approximately(pusher->GetTransform().Position(), mover->requested, 1e-5f));

  // With the step already taken this makes 100 steps of 0.04 m, so x ends at 4. The crate started
  // at 2, in the pusher's path, and would fail the last check if it were left behind.
  engine.RunFrames(99);  // two seconds at 2 m/s
  EXPECT_EQ(mover->steps, 100);
  EXPECT_NEAR(pusher->GetTransform().Position().x, 4.0f, 1e-3f);
  EXPECT_NEAR(pusher->GetTransform().Position().y, 0.5f, 1e-4f);  // gravity does not move it
  EXPECT_GT(crate->GetTransform().Position().x, 4.5f);           // pushed ahead, not passed through
}

TEST_F(RigidbodyTest, KinematicForAMomentThenDynamicAgainStillFallsAndLands) {
  MakeGround();
  Rigidbody* piece = MakeBall("Piece", Vector3(0, 2, 0));
  engine.RunFrames(5);
  // Both switches happen with no step between them, so the simulation never runs with the
  // kinematic state. The speed gained in the five falling frames must still be gone.
  piece->SetIsKinematic(true);
  piece->SetIsKinematic(false);
  EXPECT_EQ(piece->Velocity(), Vector3::Zero());
  engine.RunFrames(100);
  EXPECT_NEAR(piece->GetTransform().Position().y, 0.5f, 0.02f);
}

// The wall has a collider but no Rigidbody. The two boxes are placed overlapping, and the exact
// comparisons fail if the solver tries to separate them even slightly.
TEST_F(RigidbodyTest, KinematicAndStaticColliderDoNotPushEachOther) {
  BoxCollider* wall = MakeBox("Wall", Vector3(0, 0, 0));
  SceneObject* ghost = Make("Ghost", Vector3(0.5f, 0, 0));
  ghost->AddComponent<BoxCollider>();
  ghost->AddComponent<Rigidbody>()->SetIsKinematic(true);
  engine.RunFrames(10);
  EXPECT_EQ(wall->GetTransform().Position(), Vector3::Zero());
  EXPECT_EQ(ghost->GetTransform().Position(), Vector3(0.5f, 0, 0));
}

TEST_F(RigidbodyTest, MovingTheTransformMovesTheBodyAndWakesIt) {
  MakeGround();
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 0.5f, 0));
  // Put to sleep explicitly, so that being awake later can only come from the transform write.
  ball->Sleep();
  engine.RunFrames(1);
  ball->GetTransform().SetPosition(Vector3(3, 2, 0));
  // Read before any step has run: the body must already report the transform's new pose. The frame
  // after it shows that gravity acts on the ball again.
  EXPECT_EQ(ball->Position(), Vector3(3, 2, 0));
  engine.RunFrames(1);
  EXPECT_FALSE(ball->IsSleeping());
  EXPECT_NEAR(ball->GetTransform().Position().x, 3.0f, 1e-5f);
  EXPECT_LT(ball->GetTransform().Position().y, 2.0f);
}

// The body's pose is read from the simulation while its transform's pose version is the one last synced.
// Here the ball goes under a parent that changed one time less than its old one, which brought a version
// made of summed change counts back to the synced value.
TEST_F(RigidbodyTest, APoseReadAfterAMoveToANewParentIsTheTransformsPose) {
  Transform& left = Make("Left", Vector3(-5, 10, 0))->GetTransform();
  // This rotation is the one extra change that Left has over Right. Without it the test no longer
  // sets up the case described above.
  left.SetLocalRotation(Quaternion::Euler({0, 90, 0}));
  Transform& right = Make("Right", Vector3(5, 10, 0))->GetTransform();
  Rigidbody* ball = MakeBall("Ball", Vector3::Zero());
  ball->SetIsKinematic(true);
  // Passing false keeps the local pose, so a ball at local zero lands exactly on its parent's
  // position.
  ball->GetTransform().SetParent(&left, false);
  engine.RunFrames(1);
  ASSERT_EQ(ball->Position(), Vector3(-5, 10, 0));
  // No frame runs after this, so Position() itself has to notice that the synced pose is out of
  // date.
  ball->GetTransform().SetParent(&right, false);
  EXPECT_EQ(ball->Position(), Vector3(5, 10, 0));
}

TEST_F(RigidbodyTest, SetPositionTeleportsBodyAndTransformAtOnce) {
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 5, 0));
  engine.RunFrames(1);
  ball->SetPosition(Vector3(10, 5, 0));
  EXPECT_EQ(ball->GetTransform().Position(), Vector3(10, 5, 0));
  EXPECT_EQ(ball->Position(), Vector3(10, 5, 0));
  RaycastHit hit;
  // No step runs between the teleport and the ray, so the query has to find the collider at its
  // new place already.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(10, 20, 0), Vector3::Down()), hit));
  EXPECT_EQ(hit.GetRigidbody(), ball);
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWokenOrPushed) {
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 5, 0));
  engine.RunFrames(1);
  ball->Sleep();
  const float y = ball->GetTransform().Position().y;
  engine.RunFrames(10);
  EXPECT_TRUE(ball->IsSleeping());
  EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, y);
  // The push is along x only, so the lower y checked below comes from gravity acting again on the
  // woken body.
  ball->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
  engine.RunFrames(1);
  EXPECT_FALSE(ball->IsSleeping());
  EXPECT_LT(ball->GetTransform().Position().y, y);
}

// Changes that move no transform, made while nothing else moves (the ball asleep on the ground, or held
// kinematic in the air): each must still reach the next step, which then lets the ball fall.
struct QuietChange {
  const char* label;
  bool kinematicBall;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*change)(BoxCollider& ground, Rigidbody& ball);
};

class QuietChangeTest : public RigidbodyTest, public ::testing::WithParamInterface<QuietChange> {};

TEST_P(QuietChangeTest, TheNextStepSeesIt) {
  const QuietChange& c = GetParam();
  constexpr int c_ghostLayer = 9;
  // Has no effect until a case moves the ground to layer 9. The number in that case's lambda must
  // match c_ghostLayer.
  Physics::IgnoreLayerCollision(0, c_ghostLayer);
  BoxCollider* ground = MakeGround();
  Rigidbody* ball = MakeBall("Ball", Vector3(0, c.kinematicBall ? 3.0f : 0.5f, 0));
  ball->SetIsKinematic(c.kinematicBall);
  // The dynamic ball needs time to fall asleep; the kinematic one only has to be in the
  // simulation.
  engine.RunFrames(c.kinematicBall ? 5 : 300);
  ASSERT_TRUE(c.kinematicBall || ball->IsSleeping()) << c.label;
  const float y = ball->GetTransform().Position().y;
  engine.RunFrames(5);
  // Compared exactly, because any movement of the ball could itself make the next step notice the
  // change and hide a lost one.
  ASSERT_EQ(ball->GetTransform().Position().y, y) << c.label << ": nothing moves before the change";
  c.change(*ground, *ball);
  engine.RunFrames(30);
  // In the thinner-ground case the ball only drops as far as the ground's top face does, so the
  // 0.3 m bound has to stay below that distance.
  EXPECT_LT(ball->GetTransform().Position().y, y - 0.3f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, QuietChangeTest,
    ::testing::Values(
        QuietChange{"ground put on a layer the ball ignores", false,
                    [](BoxCollider& ground, Rigidbody&) { ground.GetSceneObject().SetLayer(9); }},
        QuietChange{"ground made thinner", false,
                    [](BoxCollider& ground, Rigidbody&) { ground.SetSize(Vector3(40, 0.2f, 40)); }},
        QuietChange{"ball made dynamic", true, [](BoxCollider&, Rigidbody& ball) { ball.SetIsKinematic(false); }}));

TEST_F(RigidbodyTest, NonPositiveMassIsRefusedWithAWarning) {
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 5, 0));
  // Must exist before the calls, since it counts the warnings they log, one for zero and one for
  // the negative mass.
  LogCapture log;
  ball->SetMass(0.0f);
  ball->SetMass(-3.0f);
  EXPECT_FLOAT_EQ(ball->Mass(), 1.0f);
  EXPECT_EQ(log.Count(LogType::Warning), 2);
}

TEST_F(RigidbodyTest, VelocitySetWhileInactiveIsKeptUntilTheBodyJoins) {
  SceneObject* object = Make("Ball", Vector3(0, 5, 0));
  // Deactivated before the components are added, so the body has not joined the simulation when
  // its velocity is set.
  object->SetActive(false);
  object->AddComponent<SphereCollider>();
  Rigidbody* ball = object->AddComponent<Rigidbody>();
  ball->SetUseGravity(false);
  ball->SetVelocity(Vector3(0, 0, 3));
  engine.RunFrames(5);
  EXPECT_EQ(object->GetTransform().Position(), Vector3(0, 5, 0));
  object->SetActive(true);
  engine.RunFrames(5);
  // All five steps after activation must use the kept velocity: 3 * 0.02 * 5 = 0.3 m.
  EXPECT_NEAR(object->GetTransform().Position().z, 3.0f * 0.02f * 5, 1e-4f);
}

}  // namespace
