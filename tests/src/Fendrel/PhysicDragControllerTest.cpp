// The physics board: picking under the pointer with peer priority, the partner at release, the tolerance
// search and its end, the clamp and peer scan past merged pieces, the snap path, expulsion and the
// repulsion field. Built in the board test scene, with the grid put away and a ground under the pieces.
#include "BoardFixture.h"
#include "Fendrel/PhysicDragController.h"
#include "Fendrel/RejectField.h"
#include "Fendrel/SnapTarget.h"
#include "engine/core/DebugLines.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"

namespace board_test {
namespace {

using Fendrel::PhysicDragController;
using Fendrel::SnapTarget;

constexpr int c_pieceLayer = 8;  // the board fixture's piece template
constexpr int c_groundLayer = 9;

// The board with its partner search reachable from the tests.
class TestPhysicBoard : public PhysicDragController {
 public:
  MergeElement* Search(MergeElement* piece) { return SearchMergeElement(piece); }
  void UseGameArea(engine::Collider* area) {
    m_useGameArea = true;
    m_gameArea = area;
  }
};

class PhysicBoardTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    grid->GetSceneObject().SetActive(false);
    engine::SceneObject* ground = engine::SceneObject::Create("Ground");
    ground->SetLayer(c_groundLayer);
    ground->GetTransform().SetPosition({0, -1, 0});  // top face at y = -0.5, under the pieces' bottoms
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    board = engine::SceneObject::Create("PhysicBoard")->AddComponent<TestPhysicBoard>();
    board->SetCamera(camera);
    board->SetMergeElementLayer(1 << c_pieceLayer);
    board->SetGroundLayer(1 << c_groundLayer);
    board->AddOnDrop([this](MergeElement*, MergeElement*) { ++drops; });
    engine.Step();
  }

  // A piece of the chain at the position, on the board list.
  MergeElement3D* MakePiece(int level, const engine::Vector3& position, bool onBoard = true) {
    auto* piece = dynamic_cast<MergeElement3D*>(engine::Instantiate(*chain->MergeElementStavel(), position,
                                                                    engine::Quaternion::Identity(), &container->GetTransform()));
    piece->Init(level, chain);
    if (onBoard) board->AddMergeElement(piece);
    return piece;
  }

  // Finger 0 presses over the point and lets go after a few frames.
  void TapAndHold(const engine::Vector3& world, int frames = 3) {
    script->Press(0, ScreenOf(world));
    script->Hold(frames);
    script->Release(0);
    Play();
  }

  // The merge products of the scene's pieces.
  static std::vector<MergeElement3D*> PiecesOfLevel(int level) {
    std::vector<MergeElement3D*> found;
    for (MergeElement3D* piece : engine::FindObjectsOfType<MergeElement3D>()) {
      if (piece->Level == level && !piece->IsGone()) found.push_back(piece);
    }
    return found;
  }

  TestPhysicBoard* board = nullptr;
  int drops = 0;
};

TEST_F(PhysicBoardTest, ATouchedPartnerCountsWithinThreeMergeRadiiHorizontallyElseTheNearestPeerDoes) {
  struct Case {
    const char* name;
    engine::Vector3 pair;      // where the touched partner lies (none when x is 99)
    engine::Vector3 nearPeer;  // another mergeable piece (none when x is 99)
    const char* expected;      // "pair", "near" or "none"
  };
  const engine::Vector3 none(99, 0, 0);
  const Case cases[] = {
      {"touched partner 2.4 away", {2.4f, 0, 0}, none, "pair"},
      {"touched partner 2.4 away and far above", {0, 4, 2.4f}, none, "pair"},
      {"touched partner 2.5 away, a peer near", {2.5f, 0, 0}, {-1.0f, 0, 0}, "near"},
      {"touched partner 2.5 away, nothing near", {2.5f, 0, 0}, none, "none"},
      {"no partner touched, a peer near", none, {0, 0, 1.0f}, "near"},
      {"no partner touched, the nearest peer beyond reach", none, {0, 0, 1.4f}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector3 origin(0, 0, 0);
    MergeElement3D* piece = MakePiece(1, origin);
    MergeElement3D* pair = c.pair.x == 99 ? nullptr : MakePiece(1, origin + c.pair);
    MergeElement3D* nearPeer = c.nearPeer.x == 99 ? nullptr : MakePiece(1, origin + c.nearPeer);
    piece->CollidedMergePair = pair;
    const std::string expected = c.expected;
    MergeElement* found = board->Search(piece);
    EXPECT_EQ(found, expected == "pair" ? pair : expected == "near" ? nearPeer : nullptr);
    EXPECT_EQ(piece->CollidedMergePair.Get(), nullptr);
    EXPECT_EQ(piece->Rigidbody()->IsKinematic(), found != nullptr);  // no partner: it falls loose
    for (MergeElement3D* p : {piece, pair, nearPeer}) {
      if (p) engine::Object::DestroyImmediate(&p->GetSceneObject());
    }
  }
}

TEST_F(PhysicBoardTest, ThePeerSearchDrawsItsRadiusAsARedWireSphereForOneFrame) {
  MergeElement3D* piece = MakePiece(1, {1, 0, 2});
  engine.Step();  // the lines of earlier frames are gone
  piece->GetNearPeerElement(1.5f);
  const std::vector<engine::DebugLine>& lines = engine::DebugLines::Find()->Lines();
  ASSERT_EQ(lines.size(), 3u * 20u);  // three great circles of 20 segments
  for (const engine::DebugLine& line : lines) {
    EXPECT_EQ(line.color, engine::Color::Red());
    EXPECT_NEAR(engine::Vector3::Distance(line.start, piece->Position()), 1.5f, 1e-5f);
    EXPECT_NEAR(engine::Vector3::Distance(line.end, piece->Position()), 1.5f, 1e-5f);
  }
  engine.Step();
  EXPECT_TRUE(engine::DebugLines::Find()->Lines().empty());
}

TEST_F(PhysicBoardTest, PickingUnderThePointerPrefersAPieceWithAPartnerThenTheDirectHitThenTheNearest) {
  struct Case {
    const char* name;
    bool partnerForLevel2;     // a level-2 piece elsewhere on the board
    engine::Vector3 finger;    // the point of the ground's top face under the finger
    int expectedLevel;         // 0: nothing picked
    bool peerPriority = true;  // off: only a piece the ray hits
  };
  // A level-1 piece just left of x = 0 and a level-2 piece a little farther right: the finger at x = 0
  // falls in the gap between them, and the search sphere around the ground point touches both.
  const Case cases[] = {
      {"between, only the farther one has a partner", true, {0, -0.5f, 0}, 2},
      {"between, no partners: the nearer one", false, {0, -0.5f, 0}, 1},
      {"straight on the level-2 piece, no partners", false, {0.9f, -0.5f, 0}, 2},
      {"on bare ground", true, {-2.5f, -0.5f, 3}, 0},
      {"without peer priority, between", true, {0, -0.5f, 0}, 0, false},
      {"without peer priority, straight on the level-1 piece", true, {-0.9f, -0.5f, 0}, 1, false},
  };
  MergeElement* picked = nullptr;
  board->AddOnStartDrag([&](MergeElement* piece) { picked = piece; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MergeElement3D* one = MakePiece(1, {-0.52f, 0, 0});
    MergeElement3D* two = MakePiece(2, {0.54f, 0, 0});
    MergeElement3D* partner = c.partnerForLevel2 ? MakePiece(2, {2, 0, -4}) : nullptr;
    picked = nullptr;
    board->SetUsePeerPriority(c.peerPriority);
    script->Press(0, ScreenOf(c.finger));
    engine.Step();
    EXPECT_EQ(picked, c.expectedLevel == 1 ? one : c.expectedLevel == 2 ? two : nullptr);
    if (c.peerPriority) {  // the ground point under the pointer
      EXPECT_NEAR(board->StartDragPosition().x, c.finger.x, 1e-3f);
      EXPECT_NEAR(board->StartDragPosition().z, c.finger.z, 1e-3f);
    }
    script->Release(0);
    Play();
    for (MergeElement3D* p : {one, two, partner}) {
      if (p) engine::Object::DestroyImmediate(&p->GetSceneObject());
    }
  }
}

TEST_F(PhysicBoardTest, AReleasedPieceKeepsRetryingAndMergesWhenAPartnerComesWithinReachOnALaterFrame) {
  MergeElement3D* piece = MakePiece(1, {-1.5f, 0, 0});
  MergeElement3D* partner = MakePiece(1, {1.5f, 0, 2});
  MergeElement* created = nullptr;
  piece->AddOnMergeListerner([&](MergeElement*, MergeElement*, MergeElement* n) { created = n; });
  TapAndHold(piece->Position());
  ASSERT_TRUE(board->IsSearching());
  EXPECT_EQ(board->Selected(), piece);
  EXPECT_FALSE(board->IsMovingElement());
  const int before = drops;
  engine.RunFrames(10);
  EXPECT_EQ(drops, before + 10);  // one attempt, with its drop event, per frame

  partner->Rigidbody()->SetPosition(piece->Position() + engine::Vector3(1.0f, 0, 0));  // pushed within reach
  engine.Step();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Level, 2);
  EXPECT_FALSE(board->IsSearching());
  EXPECT_EQ(board->Selected(), nullptr);
  engine.RunFrames(3);  // the two merged pieces stay on the board list, destroyed: the clamp passes them by
  EXPECT_EQ(PiecesOfLevel(1).size(), 0u);
  EXPECT_EQ(board->MergeElements().size(), 2u);
}

TEST_F(PhysicBoardTest, TheSearchEndsWhenThePieceMovesAwayOrTheBoardIsDisabledAndAFingerDownLetsGoOfIt) {
  MergeElement3D* piece = MakePiece(1, {-1.5f, 0, 0});
  MergeElement3D* other = MakePiece(2, {1.5f, 0, 2});

  // At rest within the tolerance the search would hold the selection for ever; a finger down ends it.
  TapAndHold(piece->Position());
  engine.RunFrames(120);
  ASSERT_TRUE(board->IsSearching());
  script->Press(0, ScreenOf(other->Position()));
  engine.Step();
  EXPECT_FALSE(board->IsSearching());
  EXPECT_EQ(board->Selected(), other);
  EXPECT_TRUE(board->IsMovingElement());
  script->Release(0);
  Play();

  // A finger down on bare ground lets go of the released piece too.
  ASSERT_EQ(board->Selected(), other);
  TapAndHold({0, 0, -4}, 1);
  EXPECT_EQ(board->Selected(), nullptr);
  EXPECT_FALSE(board->IsSearching());

  // Moved a whole tolerance away: over, without a merge.
  TapAndHold(piece->Position());
  ASSERT_TRUE(board->IsSearching());
  piece->Rigidbody()->SetPosition(board->StartSearchTolerance() + engine::Vector3(0, 0, 1.2f));
  engine.Step();
  EXPECT_FALSE(board->IsSearching());
  EXPECT_EQ(board->Selected(), nullptr);

  // Disabled: the retries stop; the piece stays selected until the next finger down.
  TapAndHold(piece->Position());
  ASSERT_TRUE(board->IsSearching());
  board->SetEnabled(false);
  const int before = drops;
  engine.RunFrames(5);
  EXPECT_EQ(drops, before);
  EXPECT_FALSE(board->IsSearching());
  EXPECT_EQ(board->Selected(), piece);
  board->SetEnabled(true);
  TapAndHold(other->Position());
  EXPECT_EQ(board->Selected(), other);
}

TEST_F(PhysicBoardTest, TheDragPositionStaysInsideTheGameAreaByThePiecesHalfExtents) {
  engine::SceneObject* areaObject = engine::SceneObject::Create("GameArea");
  auto* area = areaObject->AddComponent<engine::BoxCollider>();
  area->SetSize({3, 1, 2});
  board->UseGameArea(area);
  MergeElement3D* piece = MakePiece(1, {0, 0, 0});  // half-extents 0.5
  struct Case {
    engine::Vector3 finger;
    float x;
    float z;
  };
  for (const Case& c : {Case{{2.5f, 0, 3}, 1.0f, 0.5f}, Case{{-2.5f, 0, -3}, -1.0f, -0.5f}, Case{{0.2f, 0, 0}, 0.2f, 0.0f}}) {
    script->Tap(0, ScreenOf(c.finger));  // the finger's last position is what the drag follows
    Play();
    const engine::Vector3 position = board->GetDragPosition(piece);
    EXPECT_NEAR(position.x, c.x, 0.05f);
    EXPECT_NEAR(position.z, c.z, 0.05f);
    EXPECT_EQ(position.y, board->m_dragOffset.y);
  }
}

TEST_F(PhysicBoardTest, PiecesMergedInThisFrameNoLongerCountAsPeers) {
  MergeElement3D* a = MakePiece(1, {-2, 0, 0});
  MergeElement3D* b = MakePiece(1, {-1, 0, 0});
  MergeElement3D* c = MakePiece(1, {2, 0, 3});
  EXPECT_EQ(board->GetPeerElements({c}), std::vector<MergeElement*>{c});
  a->Merge(*b, 0.25f);  // both wait for the end of the frame to go
  EXPECT_TRUE(board->GetPeerElements({c}).empty());
  engine.RunFrames(3);
  EXPECT_TRUE(board->GetPeerElements({c}).empty());
}

TEST_F(PhysicBoardTest, APieceThatTouchedItsSnapTargetSnapsOntoItAtRelease) {
  engine::SceneObject* targetObject = engine::SceneObject::Create("Target");
  targetObject->GetTransform().SetPosition({1.5f, 0, 2});
  targetObject->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  auto* trigger = targetObject->AddComponent<engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  auto* target = targetObject->AddComponent<SnapTarget>();
  MergeElement3D* piece = MakePiece(1, {-1.5f, 0, -1});
  piece->AddTarget(target);
  std::vector<std::pair<SnapTarget*, MergeElement*>> started;
  std::vector<MergeElement*> ended;
  board->AddOnStartSnap([&](SnapTarget* t, MergeElement* p) { started.emplace_back(t, p); });
  board->AddOnEndSnapElementListerner([&](MergeElement* p) { ended.push_back(p); });

  Drag(ScreenOf(piece->Position()), ScreenOf(target->Position()), 20);
  EXPECT_TRUE(board->IsSnapTargetTriggered());
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], std::make_pair(target, static_cast<MergeElement*>(piece)));
  EXPECT_EQ(drops, 0);  // a snap makes no merge attempt
  EXPECT_TRUE(ended.empty());
  engine.RunFrames(30);  // the 0.25 s move and turn
  EXPECT_EQ(ended, std::vector<MergeElement*>{piece});
  EXPECT_NEAR(engine::Vector3::Distance(piece->GetTransform().Position(), target->Position()), 0.0f, 1e-3f);
  EXPECT_NEAR(engine::Quaternion::Angle(piece->GetTransform().Rotation(), target->Rotation()), 0.0f, 0.1f);
  EXPECT_FALSE(targetObject->ActiveSelf());
  EXPECT_EQ(Haptics(), (std::vector<int>{4, 5}));  // start drag, snap
  EXPECT_EQ(board->Selected(), piece);  // kept after a snap, until the next finger down
}

TEST_F(PhysicBoardTest, ExpulsionSendsEachOverlappingPieceOnceToTheSamePoint) {
  engine::SceneObject* targetObject = engine::SceneObject::Create("Target");
  targetObject->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 2});
  auto* target = targetObject->AddComponent<SnapTarget>();
  engine::SceneObject* extra = engine::SceneObject::Create("Extra");
  extra->GetTransform().SetPosition({0.5f, 0, 0});
  auto* extraCollider = extra->AddComponent<engine::BoxCollider>();
  extraCollider->SetSize({2, 1, 2});
  target->AddExpulseCollider(extraCollider);
  target->AddExpulseCollider(targetObject->GetComponent<engine::Collider>());  // listed once already
  EXPECT_EQ(target->ExpulseColliders().size(), 2u);

  // Off the board list, so the clamp leaves the destination alone.
  MergeElement3D* inBoth = MakePiece(1, {0.5f, 0, 0}, false);
  MergeElement3D* inOne = MakePiece(2, {2.0f, 0, 0}, false);
  MergeElement3D* outside = MakePiece(3, {-2.5f, 0, 3}, false);
  for (MergeElement3D* p : {inBoth, inOne, outside}) p->Rigidbody()->SetIsKinematic(false);
  const int tweensBefore = engine::Tweens::ActiveCount();
  target->ExpulseInsideElement({inBoth, inOne, outside});
  EXPECT_EQ(engine::Tweens::ActiveCount(), tweensBefore + 2);
  EXPECT_TRUE(inBoth->Rigidbody()->IsKinematic());
  for (int frame = 0; frame < 40 && inBoth->Rigidbody()->IsKinematic(); ++frame) engine.Step();
  for (MergeElement3D* p : {inBoth, inOne}) {
    EXPECT_EQ(p->GetTransform().Position(), SnapTarget::ExpulsePoint());
    EXPECT_FALSE(p->Rigidbody()->IsKinematic());
  }
  EXPECT_NEAR(outside->GetTransform().Position().x, -2.5f, 1e-3f);
}

TEST(RejectFieldTest, TheForceFallsFromTheCentreToNothingAtTheRadiusAndNeverPulls) {
  struct Case {
    const char* name;
    float radius;
    engine::Vector3 offset;  // closest bounds point from the centre
    engine::Vector3 force;
  };
  const Case cases[] = {
      {"half the radius", 2, {1, 0, 0}, {1, 0, 0}},
      {"a quarter of the radius, sideways", 2, {0, 0, -0.5f}, {0, 0, -1.5f}},
      {"bounds around the centre", 2, {0, 0, 0}, {0, 0, 0}},
      {"at the radius", 2, {0, 2, 0}, {0, 0, 0}},
      {"beyond the radius", 2, {3, 0, 0}, {0, 0, 0}},
      {"a radius of 0", 0, {1, 0, 0}, {0, 0, 0}},
      {"a negative radius", -1, {0.5f, 0, 0}, {0, 0, 0}},
  };
  engine::Engine engine;
  auto* field = engine::SceneObject::Create("Field")->AddComponent<RejectField>();
  field->SetRejectForce(2);
  for (const Case& c : cases) {
    field->SetRadius(c.radius);
    const engine::Vector3 force = field->ForceAt(c.offset);
    EXPECT_NEAR(engine::Vector3::Distance(force, c.force), 0.0f, 1e-5f) << c.name;
  }
}

TEST_F(PhysicBoardTest, ARepulsionFieldUnderAPiecePushesOtherBodiesAwayButNotItsOwnPiece) {
  engine::SceneObject* fieldTemplate = engine::SceneObject::Create("Field");
  auto* sphere = fieldTemplate->AddComponent<engine::SphereCollider>();
  sphere->SetIsTrigger(true);
  sphere->SetRadius(1.5f);
  auto* fieldStavel = fieldTemplate->AddComponent<RejectField>();
  fieldStavel->SetRadius(1.5f);
  fieldStavel->SetRejectForce(20);
  fieldTemplate->SetActive(false);

  auto* holder = dynamic_cast<MergeElement3D*>(engine::Instantiate(*chain->MergeElementStavel(), engine::Vector3(0, 0, 0),
                                                                   engine::Quaternion::Identity(), &container->GetTransform()));
  holder->GetTransform().SetLocalScale({2, 1, 2});
  holder->SetRejectFieldStavel(fieldStavel);
  holder->Init(1, chain);
  auto* field = holder->GetComponentInChildren<RejectField>(true);
  ASSERT_NE(field, nullptr);
  field->GetSceneObject().SetActive(true);
  EXPECT_EQ(field->GetTransform().LossyScale(), engine::Vector3(1, 1, 1));  // the world's scale under any piece

  engine::SceneObject* pushed = engine::SceneObject::Create("Pushed");
  pushed->GetTransform().SetPosition({0, 0, 1.9f});
  pushed->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  auto* body = pushed->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  engine::SceneObject* loose = engine::SceneObject::Create("NoBody");  // a static collider: nothing to push
  loose->GetTransform().SetPosition({0, 0, -1.9f});
  loose->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  engine.RunFrames(10);
  EXPECT_GT(body->Velocity().z, 0.1f);
  EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-4f);
  EXPECT_EQ(holder->Rigidbody()->Velocity(), engine::Vector3::Zero());
  EXPECT_EQ(loose->GetTransform().Position(), engine::Vector3(0, 0, -1.9f));
}

}  // namespace
}  // namespace board_test
