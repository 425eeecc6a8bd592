// Contact and trigger callbacks: which pairs report, enter / stay / exit, who hears them, what a report
// holds, callbacks that destroy, and run-to-run determinism.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace engine::test;

namespace {

// Lets small floating or falling scenes run for a set number of 0.02 s frames, then compares the
// strings that recorders on the objects collected. A recorder must be in place before the frames
// run, since it holds just what was delivered to it while enabled. The tests share nothing but the
// helpers, and those working through a list of cases set each case 20 apart along x, because
// objects of earlier cases stay in the scene. The determinism test at the end uses no fixture: it
// builds its own engine twice, one after the other, and compares the two logs.
class ContactTest : public PhysicsScene {};

// Each value settles two things in MakeOfKind: whether the box is a trigger, and which body it
// gets. The two static kinds get no Rigidbody at all.
enum class Kind { Static, StaticTrigger, Dynamic, Kinematic, KinematicTrigger };

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Static: return "Static";
    case Kind::StaticTrigger: return "StaticTrigger";
    case Kind::Dynamic: return "Dynamic";
    case Kind::Kinematic: return "Kinematic";
    case Kind::KinematicTrigger: return "KinematicTrigger";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can still
  // warn when a new kind is left out of the switch.
  return "?";
}

// A unit box of the given kind, floating (no gravity).
BoxCollider* MakeOfKind(const std::string& name, Kind kind, const Vector3& position, int layer) {
  SceneObject* object = SceneObject::Create(name);
  object->GetTransform().SetPosition(position);
  object->SetLayer(layer);
  BoxCollider* box = object->AddComponent<BoxCollider>();
  box->SetIsTrigger(kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger);
  if (kind == Kind::Dynamic || kind == Kind::Kinematic || kind == Kind::KinematicTrigger) {
    Rigidbody* body = object->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Only Dynamic stays under the solver's control here; Kinematic and KinematicTrigger differ in
    // the trigger flag alone.
    body->SetIsKinematic(kind != Kind::Dynamic);
  }
  return box;
}

// One row of the pair table. The expected word is a prefix: "Trigger" becomes "TriggerEnter:B" for
// the recorder on A and "TriggerEnter:A" for the one on B.
struct PairCase {
  Kind a;
  Kind b;
  std::string expected;  // "Collision", "Trigger" or "" for nothing
  bool layersIgnored = false;
};

class PairTableTest : public ContactTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairTableTest, ReportsOnlyThePairsThatInteract) {
  const PairCase c = GetParam();
  if (c.layersIgnored) Physics::IgnoreLayerCollision(8, 9);
  ContactRecorder* a = Listen(MakeOfKind("A", c.a, Vector3(0, 0, 0), 8));
  // Unit boxes 0.6 apart overlap from the start: A spans -0.5 to 0.5 along x and B spans 0.1 to
  // 1.1. No box has to move for the pair to be found, so kinds that never move can be tested as
  // well.
  ContactRecorder* b = Listen(MakeOfKind("B", c.b, Vector3(0.6f, 0, 0), 9));
  engine.RunFrames(3);
  const std::string label = std::string(KindName(c.a)) + " with " + KindName(c.b);
  // A pair that should not interact must leave both recorders empty, so a stray stay or exit fails
  // the row too, not just an enter.
  if (c.expected.empty()) {
    EXPECT_TRUE(a->events.empty()) << label << ": " << (a->events.empty() ? "" : a->events.front());
    EXPECT_TRUE(b->events.empty()) << label;
    return;
  }
  // Count compares whole strings, so this asks for exactly one enter per side over the three
  // frames. Stays are allowed and not checked.
  EXPECT_EQ(a->Count(c.expected + "Enter:B"), 1) << label;
  EXPECT_EQ(b->Count(c.expected + "Enter:A"), 1) << label;
}

// The rows follow two patterns. A collision needs at least one dynamic side, so kinematic with
// static gives nothing. A trigger pair needs a body on at least one side, so a static trigger is
// silent with a static box while a kinematic trigger reports it. The last two rows repeat pairs
// that do report, with their layers ignored, and expect silence.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PairTableTest,
    ::testing::Values(PairCase{Kind::Dynamic, Kind::Static, "Collision"},
                      PairCase{Kind::Dynamic, Kind::Dynamic, "Collision"},
                      PairCase{Kind::Kinematic, Kind::Dynamic, "Collision"},
                      PairCase{Kind::Kinematic, Kind::Static, ""},
                      PairCase{Kind::Kinematic, Kind::Kinematic, ""},
                      PairCase{Kind::StaticTrigger, Kind::Static, ""},
                      PairCase{Kind::StaticTrigger, Kind::StaticTrigger, ""},
                      PairCase{Kind::StaticTrigger, Kind::Dynamic, "Trigger"},
                      PairCase{Kind::StaticTrigger, Kind::Kinematic, "Trigger"},
                      PairCase{Kind::KinematicTrigger, Kind::Static, "Trigger"},
                      PairCase{Kind::KinematicTrigger, Kind::StaticTrigger, "Trigger"},
                      PairCase{Kind::Dynamic, Kind::Static, "", true},
                      PairCase{Kind::StaticTrigger, Kind::Dynamic, "", true}));

// The zone spans y = 2 to 4 and the ball has radius 0.5, so they overlap while its centre lies
// between 4.5 and 1.5. From y = 6 under normal gravity that is roughly frames 28 to 48, well
// within the 120 run here. There is no ground, so the ball leaves below.
TEST_F(ContactTest, TriggerSeesEnterThenStaysThenExitAsABodyFallsThrough) {
  BoxCollider* zone = MakeBox("Zone", Vector3(0, 3, 0), Vector3(2, 2, 2));
  zone->SetIsTrigger(true);
  ContactRecorder* zoneEar = Listen(zone);
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 6, 0));
  ContactRecorder* ballEar = Listen(ball);
  engine.RunFrames(120);

  // Must stop the test when it fails: front and back on an empty vector are undefined. Three is
  // the least that holds an enter, a stay and an exit.
  ASSERT_GE(zoneEar->events.size(), 3u);
  EXPECT_EQ(zoneEar->events.front(), "TriggerEnter:Ball");
  EXPECT_EQ(zoneEar->events.back(), "TriggerExit:Ball");
  EXPECT_EQ(zoneEar->Count("TriggerEnter:Ball"), 1);
  EXPECT_EQ(zoneEar->Count("TriggerExit:Ball"), 1);
  // With one enter first and one exit last, everything between has to be a stay: 22 events would
  // mean 20 stays. This leaves no room for any other string.
  EXPECT_EQ(zoneEar->Count("TriggerStay:Ball"), static_cast<int>(zoneEar->events.size()) - 2);
  EXPECT_EQ(ballEar->Count("TriggerEnter:Zone"), 1);
  EXPECT_EQ(ballEar->Count("TriggerExit:Zone"), 1);
}

TEST_F(ContactTest, RestingContactStaysUntilAsleepAndExitsWhenTheGroundGoes) {
  BoxCollider* ground = MakeGround();
  ContactRecorder* groundEar = Listen(ground);
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 1, 0));
  ContactRecorder* ballEar = Listen(ball);
  engine.RunFrames(400);
  // The later comparison of stay counts means something only if the ball is really asleep, so the
  // test stops here otherwise. The 400 frames are 8 seconds, for a drop of just 0.5.
  ASSERT_TRUE(ball->IsSleeping());
  EXPECT_EQ(ballEar->Count("CollisionEnter:Ground"), 1);
  EXPECT_EQ(ballEar->Count("CollisionExit:Ground"), 0);
  const int stays = ballEar->Count("CollisionStay:Ground");
  EXPECT_GT(stays, 10);
  engine.RunFrames(10);
  EXPECT_EQ(ballEar->Count("CollisionStay:Ground"), stays);  // asleep: no stay

  // The ball is still asleep when its support goes, so the exit has to come from the vanished
  // collider and not from any motion of the ball. Both sides must hear it within one step.
  ground->SetEnabled(false);
  engine.RunFrames(1);
  EXPECT_EQ(ballEar->Count("CollisionExit:Ground"), 1);
  EXPECT_EQ(groundEar->Count("CollisionExit:Ball"), 1);
  engine.RunFrames(10);
  // The ball rested with its centre near 0.5. Eleven steps are 0.22 s, a fall of about 0.24, which
  // brings it to about 0.26; a ball left asleep would stay above the limit.
  EXPECT_LT(ball->GetTransform().Position().y, 0.4f);  // woken, falling
}

// The collider sits on the child and the Rigidbody on the parent, which has no collider of its
// own. One touch must therefore reach recorders on two objects, once each.
TEST_F(ContactTest, CallbacksReachTheColliderObjectAndTheBodyObject) {
  ContactRecorder* groundEar = Listen(MakeGround());
  SceneObject* root = Make("Body", Vector3(0, 2, 0));
  root->AddComponent<Rigidbody>();
  ContactRecorder* bodyEar = root->AddComponent<ContactRecorder>();
  SceneObject* foot = Make("Foot", Vector3(0, 2, 0));
  foot->GetTransform().SetParent(&root->GetTransform());
  foot->AddComponent<BoxCollider>();
  ContactRecorder* footEar = foot->AddComponent<ContactRecorder>();
  // A second recorder on the same object as footEar, so that its silence can come only from being
  // disabled and not from where it sits.
  ContactRecorder* deaf = foot->AddComponent<ContactRecorder>();
  deaf->SetEnabled(false);
  ContactRecorder* bystander = Make("Bystander", Vector3(10, 0, 0))->AddComponent<ContactRecorder>();
  engine.RunFrames(60);

  EXPECT_EQ(bodyEar->Count("CollisionEnter:Ground"), 1);
  EXPECT_EQ(footEar->Count("CollisionEnter:Ground"), 1);
  EXPECT_EQ(groundEar->Count("CollisionEnter:Foot"), 1);  // the collider that touched
  EXPECT_EQ(&groundEar->lastEnter.GetSceneObject(), root);  // and the body it belongs to
  EXPECT_TRUE(deaf->events.empty());
  EXPECT_TRUE(bystander->events.empty());
}

// Both sides receive a report of the same landing, and the two must mirror each other: the normal
// points towards the receiver, up for the ball and down for the ground, and the relative velocity
// changes sign.
TEST_F(ContactTest, ReportHoldsPointsNormalsAndRelativeVelocityFromEachSide) {
  BoxCollider* ground = MakeGround();
  ContactRecorder* groundEar = Listen(ground);
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 2, 0));
  ContactRecorder* ballEar = Listen(ball);
  engine.RunFrames(60);
  ASSERT_EQ(ballEar->Count("CollisionEnter:Ground"), 1);

  // The recorder keeps a copy of the latest enter. The check above for exactly one enter makes
  // sure that this copy is the landing itself and not a later bounce.
  const Collision& fromBall = ballEar->lastEnter;
  EXPECT_EQ(fromBall.collider, ground);
  // The ground has no Rigidbody, so the ball's report names a collider but a null body. The
  // ground's report below names the ball's body.
  EXPECT_EQ(fromBall.rigidbody, nullptr);
  ASSERT_GE(fromBall.ContactCount(), 1);
  EXPECT_TRUE(Vector3::Approximately(fromBall.GetContact(0).normal, Vector3::Up(), 1e-3f));
  EXPECT_NEAR(fromBall.GetContact(0).point.y, 0.0f, 0.1f);
  EXPECT_EQ(fromBall.GetContact(0).thisCollider, ball->GetComponent<SphereCollider>());
  // Falling about 1.5 m: the ground comes up at the ball at about 5 m/s.
  EXPECT_NEAR(fromBall.relativeVelocity.y, 5.4f, 0.5f);

  const Collision& fromGround = groundEar->lastEnter;
  EXPECT_EQ(fromGround.rigidbody, ball);
  ASSERT_GE(fromGround.ContactCount(), 1);
  EXPECT_TRUE(Vector3::Approximately(fromGround.GetContact(0).normal, Vector3::Down(), 1e-3f));
  EXPECT_NEAR(fromGround.relativeVelocity.y, -fromBall.relativeVelocity.y, 1e-4f);
}

TEST_F(ContactTest, TriggerOnABodyIgnoresThatBodyButReportsOthersToBothObjects) {
  SceneObject* piece = Make("Piece", Vector3::Zero());
  piece->AddComponent<BoxCollider>();
  piece->AddComponent<Rigidbody>()->SetUseGravity(false);
  ContactRecorder* pieceEar = piece->AddComponent<ContactRecorder>();
  SceneObject* field = Make("Field", Vector3::Zero());
  field->GetTransform().SetParent(&piece->GetTransform());
  SphereCollider* sphere = field->AddComponent<SphereCollider>();
  sphere->SetRadius(2.0f);
  sphere->SetIsTrigger(true);
  ContactRecorder* fieldEar = field->AddComponent<ContactRecorder>();
  // The post spans x = 1.4 to 1.6: inside the field's radius of 2 but clear of the piece, whose
  // box ends at 0.5. What pieceEar hears of it can therefore come only through the child's
  // trigger.
  MakeBox("Post", Vector3(1.5f, 0, 0), Vector3(0.2f, 0.2f, 0.2f));
  engine.RunFrames(3);

  EXPECT_EQ(fieldEar->Count("TriggerEnter:Post"), 1);
  EXPECT_EQ(pieceEar->Count("TriggerEnter:Post"), 1);
  // The field's sphere encloses the piece's box from the start, yet both colliders belong to one
  // body, so neither object may hear of the other.
  EXPECT_EQ(fieldEar->Count("TriggerEnter:Piece"), 0);
  EXPECT_EQ(pieceEar->Count("TriggerEnter:Field"), 0);
}

TEST_F(ContactTest, PairsReportInInstanceIdOrderWhateverOrderTheyBeganIn) {
  ContactRecorder* groundEar = Listen(MakeGround());
  // Made A, B, C but dropped so that C lands first and A last: the simulation meets them the other way round.
  MakeBall("A", Vector3(-2, 3, 0));
  MakeBall("B", Vector3(0, 2, 0));
  MakeBall("C", Vector3(2, 1, 0));
  engine.RunFrames(70);
  const std::vector<std::string>& events = groundEar->events;
  ASSERT_GE(events.size(), 6u);
  // Early events mix enters with steps in which only some balls had landed. By frame 70 all three
  // rest on the ground, A having needed about 36 frames for its 2.5 drop, so the last six strings
  // are two whole steps of three stays.
  const std::vector<std::string> lastSix(events.end() - 6, events.end());
  EXPECT_EQ(lastSix, (std::vector<std::string>{"CollisionStay:A", "CollisionStay:B", "CollisionStay:C",
                                               "CollisionStay:A", "CollisionStay:B", "CollisionStay:C"}));
}

// Hears only the edges of contacts and trigger overlaps: the stays take the do-nothing defaults.
class EdgeListener : public Component {
 public:
  std::vector<std::string> events;

 protected:
  // The four overrides build the same strings as ContactRecorder, so the logs of both can be read
  // alike. The two stay callbacks are left to the base class on purpose of the test below.
  void OnCollisionEnter(const Collision& c) override { events.push_back("CollisionEnter:" + c.collider->Name()); }
  void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit:" + c.collider->Name()); }
  void OnTriggerEnter(Collider& other) override { events.push_back("TriggerEnter:" + other.Name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit:" + other.Name()); }
};

TEST_F(ContactTest, ComponentsKeepHearingWhatTheyOverrideAfterIgnoringTheRest) {
  BoxCollider* zone = MakeBox("Zone", Vector3::Zero(), Vector3(2, 2, 2));
  zone->SetIsTrigger(true);
  EdgeListener* zoneEdges = zone->GetSceneObject().AddComponent<EdgeListener>();
  ContactRecorder* zoneEar = Listen(zone);
  BoxCollider* mover = MakeBox("Mover", Vector3(10, 0, 0));
  Rigidbody* moverBody = mover->GetSceneObject().AddComponent<Rigidbody>();
  moverBody->SetIsKinematic(true);
  // The second visit is the one that matters: by then the listener's default stay callback has
  // run, and its enter and exit must still arrive.
  for (int visit = 0; visit < 2; ++visit) {
    mover->GetTransform().SetPosition(Vector3::Zero());
    engine.RunFrames(5);
    mover->GetTransform().SetPosition(Vector3(10, 0, 0));
    engine.RunFrames(5);
  }
  const std::vector<std::string> visits = {"TriggerEnter:Mover", "TriggerExit:Mover", "TriggerEnter:Mover",
                                           "TriggerExit:Mover"};
  EXPECT_EQ(zoneEdges->events, visits);
  // Each visit lasts five frames, one for the enter and up to four for stays, so two visits give
  // about eight. The limit of six leaves some slack.
  EXPECT_GE(zoneEar->Count("TriggerStay:Mover"), 6);  // its neighbour on the object still hears every stay

  BoxCollider* ground = MakeGround();
  Rigidbody* ball = MakeBall("Ball", Vector3(20, 1, 0));
  EdgeListener* ballEdges = ball->GetSceneObject().AddComponent<EdgeListener>();
  ContactRecorder* ballEar = Listen(ball);
  engine.RunFrames(60);
  ground->SetEnabled(false);
  engine.RunFrames(1);
  // The same check for collisions. Comparing the whole list also proves that no stay reached this
  // listener, while the recorder beside it counted more than ten.
  EXPECT_EQ(ballEdges->events, (std::vector<std::string>{"CollisionEnter:Ground", "CollisionExit:Ground"}));
  EXPECT_GT(ballEar->Count("CollisionStay:Ground"), 10);
}

// Turns another component on when it hears a trigger enter.
class Enabler : public Component {
 public:
  // Not owned, and used without a null check, so it must be set before the first trigger enter can
  // arrive.
  Component* target = nullptr;

 protected:
  void OnTriggerEnter(Collider&) override { target->SetEnabled(true); }
};

// A receiver is called if it is on when its turn comes: one that an earlier receiver turns on hears the same
// report, one turned on after its turn hears only the next.
TEST_F(ContactTest, AReceiverTurnedOnDuringAReportHearsItOnlyIfItsTurnCameAfter) {
  struct Case {
    std::string label;
    bool enablerFirst;
    int enters;
  };
  const std::vector<Case> cases = {{"turned on before its turn", true, 1}, {"turned on after its turn", false, 0}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    x += 20;
    BoxCollider* zone = MakeBox("Zone", Vector3(x, 0, 0), Vector3(2, 2, 2));
    zone->SetIsTrigger(true);
    // Receivers on one object take their turns in the order they were added. The enabler goes in
    // before the ear in one case and after it in the other, and that is the whole difference
    // between the cases.
    Enabler* enabler = c.enablerFirst ? zone->GetSceneObject().AddComponent<Enabler>() : nullptr;
    ContactRecorder* ear = Listen(zone);
    if (!enabler) enabler = zone->GetSceneObject().AddComponent<Enabler>();
    ear->SetEnabled(false);
    enabler->target = ear;
    engine.RunFrames(1);
    // The mover appears only once the ear is off and the enabler knows its target, so the first
    // overlap is the report under test.
    BoxCollider* mover = MakeBox("Mover", Vector3(x, 0, 0));
    mover->GetSceneObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    engine.RunFrames(3);
    EXPECT_EQ(ear->Count("TriggerEnter:Mover"), c.enters);
    // In both cases the ear is on after that first report, so it must hear the stays of the frames
    // that follow.
    EXPECT_GE(ear->Count("TriggerStay:Mover"), 1);
  }
}

// Once no component hears a collider's reports, the tracker stops looking for receivers until something could
// change that answer. A sensor (a trigger riding body A) holds a mover; its object and body have nothing but
// ignoring defaults and a switched-off ear, so the reports of a second visit go unheard. Then each case gives
// the sensor a listener without any new report, and the listener must hear the reports that follow.
TEST_F(ContactTest, AnUnheardColliderIsHeardOnceAComponentWakesOrIsEnabledOrItRidesAnotherBody) {
  struct Case {
    std::string label;
    // Makes the change under test and returns the recorder that should hear the sensor's reports
    // from then on.
    std::function<ContactRecorder*(SceneObject& sensor, ContactRecorder& offEar, SceneObject& otherBody)> listen;
  };
  const std::vector<Case> cases = {
      {"its switched-off ear is enabled",
       [](SceneObject&, ContactRecorder& offEar, SceneObject&) {
         offEar.SetEnabled(true);
         return &offEar;
       }},
      {"an ear is added and wakes",
       [](SceneObject& sensor, ContactRecorder&, SceneObject&) { return sensor.AddComponent<ContactRecorder>(); }},
      {"it moves under another body that has an ear",
       [](SceneObject& sensor, ContactRecorder&, SceneObject& otherBody) {
         // BodyB stands 5 away along z while the zone reaches only 1 from its centre. The expected
         // stays thus rely on the sensor keeping its world position under the new parent.
         sensor.GetTransform().SetParent(&otherBody.GetTransform());
         return otherBody.GetComponent<ContactRecorder>();
       }},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    x += 20;
    SceneObject* bodyA = Make("BodyA", Vector3(x, 0, 0));
    bodyA->AddComponent<Rigidbody>()->SetIsKinematic(true);
    SceneObject* bodyB = Make("BodyB", Vector3(x, 0, 5));
    bodyB->AddComponent<Rigidbody>()->SetIsKinematic(true);
    bodyB->AddComponent<ContactRecorder>();
    SceneObject* sensor = Make("Sensor", Vector3(x, 0, 0));
    sensor->GetTransform().SetParent(&bodyA->GetTransform());
    BoxCollider* zone = sensor->AddComponent<BoxCollider>();
    zone->SetSize(Vector3(2, 2, 2));
    zone->SetIsTrigger(true);
    ContactRecorder* offEar = sensor->AddComponent<ContactRecorder>();
    offEar->SetEnabled(false);
    BoxCollider* mover = MakeBox("Mover", Vector3(x, 0, 0));
    mover->GetSceneObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The first visit lets every default note that it ignores the callbacks; the second goes unheard.
    for (int visit = 0; visit < 2; ++visit) {
      mover->GetTransform().SetPosition(Vector3(x, 0, 0));
      engine.RunFrames(3);
      mover->GetTransform().SetPosition(Vector3(x, 10, 0));
      engine.RunFrames(2);
    }
    // The mover stays inside this time, and its enter passes unheard. The new listener can then
    // hear only stays, which is why the final check asks for one and not for an enter.
    mover->GetTransform().SetPosition(Vector3(x, 0, 0));
    engine.RunFrames(3);

    ContactRecorder* ear = c.listen(*sensor, *offEar, *bodyB);
    ASSERT_NE(ear, nullptr);
    engine.RunFrames(3);
    EXPECT_GE(ear->Count("TriggerStay:Mover"), 1);
  }
}

// Destroys whatever it touches, at once.
class Crusher : public Component {
 protected:
  // The object destroyed is the one the collision report gives, which for a collider on a body is
  // the body's object. It goes while the report is still being delivered.
  void OnCollisionEnter(const Collision& collision) override {
    Object::DestroyImmediate(&collision.GetSceneObject());
  }
};

TEST_F(ContactTest, CallbackDestroyingTheOtherSideStopsItsDelivery) {
  BoxCollider* ground = MakeGround();
  ContactRecorder* groundEar = Listen(ground);
  // Added after the ground's recorder, so the recorder takes its turn first and logs the enter
  // before the ball is gone.
  ground->GetSceneObject().AddComponent<Crusher>();
  Rigidbody* ball = MakeBall("Ball", Vector3(0, 1, 0));
  // The Ref turns false once its object is destroyed, so the test can ask about the ball without
  // touching the raw pointer after the run.
  Ref<SceneObject> ballObject(&ball->GetSceneObject());
  Listen(ball);
  engine.RunFrames(60);
  EXPECT_FALSE(ballObject);
  EXPECT_EQ(groundEar->Count("CollisionEnter:Ball"), 1);
  EXPECT_EQ(groundEar->Count("CollisionExit:Ball"), 0);  // nothing left to name
}

// A small pile: boxes dropped onto each other and onto balls, recording every callback and the hash.
struct RunRecord {
  std::vector<uint64_t> hashes;
  std::vector<std::string> events;
};

class EventLog : public Component {
 public:
  // Not owned. It points into the RunRecord of RunPile, and since all bodies write to that one
  // list, the order of callbacks between bodies is compared as well.
  std::vector<std::string>* out = nullptr;

 protected:
  void OnCollisionEnter(const Collision& c) override { out->push_back(Name() + ">" + c.collider->Name()); }
  void OnCollisionExit(const Collision& c) override { out->push_back(Name() + "<" + c.collider->Name()); }
};

RunRecord RunPile() {
  RunRecord record;
  // Declared after the record, so it is destroyed first, and the pointers held by the EventLogs
  // stay valid while the engine goes down.
  Engine engine(OneStepPerFrame());
  BoxCollider* ground = SceneObject::Create("Ground")->AddComponent<BoxCollider>();
  ground->GetTransform().SetPosition(Vector3(0, -0.5f, 0));
  ground->SetSize(Vector3(20, 1, 20));
  for (int i = 0; i < 12; ++i) {
    SceneObject* object = SceneObject::Create("Body" + std::to_string(i));
    // The steps of 1.1 in height keep neighbours apart at the start, and the small sideways
    // offsets make the pile topple. Body 4, for example, starts at x = 0.3, y = 5.4, z = 0.
    object->GetTransform().SetPosition(Vector3(0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                                               0.2f * static_cast<float>(i % 2)));
    object->GetTransform().SetRotation(Quaternion::Euler(0, 17.0f * static_cast<float>(i), 5.0f));
    if (i % 2 == 0) {
      object->AddComponent<BoxCollider>();
    } else {
      object->AddComponent<SphereCollider>();
    }
    object->AddComponent<Rigidbody>()->SetMass(1.0f + 0.5f * static_cast<float>(i % 4));
    object->AddComponent<EventLog>()->out = &record.events;
  }
  PhysicsWorld& world = PhysicsWorld::Current();
  for (int frame = 0; frame < 240; ++frame) {
    engine.Step();
    record.hashes.push_back(world.StateHash());
  }
  return record;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameRun) {
  const RunRecord first = RunPile();
  const RunRecord second = RunPile();
  // Two empty logs would also be equal. More than one event per body on average shows that the
  // pile really collided.
  EXPECT_GT(first.events.size(), 12u);
  EXPECT_EQ(first.events, second.events);
  EXPECT_EQ(first.hashes, second.hashes);
  // Guards against a hash that ignores the state: it has to change between the first frame and the
  // last.
  EXPECT_NE(first.hashes.front(), first.hashes.back());
}

}  // namespace
