// The drag controller's own rules: projections of the finger onto the ground, steering through the
// physics step, the board list, peers, and the base release with its merge listener.
#include <cmath>

#include "BoardFixture.h"
#include "engine/math/Plane.h"

namespace board_test {
namespace {

// Where the camera's ray through the screen point meets the ground.
engine::Vector3 GroundUnder(const engine::Camera& camera, const engine::Vector2& screen) {
  const engine::Ray ray = camera.ScreenPointToRay(screen);
  float enter = 0.0f;
  engine::Plane(engine::Vector3::Up(), 0.0f).Raycast(ray, enter);
  return ray.GetPoint(enter);
}

TEST_F(BoardFixture, TheFingerIsProjectedOntoTheGroundForEachCameraKind) {
  struct Case {
    const char* name;
    bool orthographic;
    engine::Vector3 position;
    engine::Vector3 euler;
    engine::Vector3 finger;  // a ground point the finger is over
  };
  // The perspective projection is exact on the screen's centre column; off it, it leans toward the
  // centre (it measures the sideways reach along the ray's slant), as the board has always done.
  const Case cases[] = {
      {"perspective, straight down", false, {0, 10, 0}, {90, 0, 0}, {0, 0, 0.5f}},
      {"perspective, pitched 60 degrees", false, {0, 8, -6}, {60, 0, 0}, {0, 0, 1}},
      {"orthographic, straight down", true, {0, 10, 0}, {90, 0, 0}, {1, 0, 1}},
      {"orthographic, pitched 45 degrees", true, {0, 6, -6}, {45, 0, 0}, {-0.5f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->SetOrthographic(c.orthographic);
    camera->GetTransform().SetPosition(c.position);
    camera->GetTransform().SetEulerAngles(c.euler);
    grid->SetCamera(camera);
    const engine::Vector2 screen = ScreenOf(c.finger);
    script->Tap(0, screen);  // no piece there: only the finger position is taken
    Play();
    const engine::Vector3 expected = GroundUnder(*camera, screen) + grid->m_dragOffset;
    const engine::Vector3 projected = grid->GetDragPosition(nullptr);
    EXPECT_NEAR(projected.x, expected.x, 2e-3f);
    EXPECT_EQ(projected.y, 0.0f);
    EXPECT_NEAR(projected.z, expected.z, 2e-3f);
  }
  script->Tap(0, ScreenOf({1, 0, 0.5f}));
  Play();
  const engine::Vector3 offCentre = grid->GetDragPosition(nullptr);
  EXPECT_GT(offCentre.x, 0.9f);
  EXPECT_LT(offCentre.x, 1.0f);
  EXPECT_NEAR(offCentre.z, 0.5f, 2e-3f);
}

TEST_F(BoardFixture, AProjectionThatWouldDivideByZeroWarnsOnceAndLeavesThePieceWhereItIs) {
  MergeElement3D* piece = PutAt(1, 1, 1);
  camera->SetOrthographic(true);
  camera->GetTransform().SetEulerAngles({0, 0, 0});  // looking level: tan 0 = 0
  grid->SetCamera(camera);
  script->Tap(0, {500, 500});
  Play();
  for (int i = 0; i < 3; ++i) {
    const engine::Vector3 projected = grid->GetDragPosition(piece);
    EXPECT_EQ(projected, piece->Position());
  }
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 1);
}

TEST_F(BoardFixture, TheSelectionIsSteeredTowardTheFingerAndRaisesDragOnlyWhenMoving) {
  MergeElement3D* piece = PutAt(1, 0, 0);
  int drags = 0;
  grid->AddOnDrag([&] { ++drags; });
  script->Press(0, ScreenOfCell(0, 0));
  engine.RunFrames(30);  // the piece settles under the still finger
  ASSERT_TRUE(grid->IsMovingElement());
  drags = 0;
  engine.RunFrames(5);  // held still: no pull worth a drag event
  EXPECT_EQ(drags, 0);

  const engine::Vector3 goal(1.5f, 0, 1);
  script->Move(0, ScreenOf(goal), 1);
  engine.Step();
  // The pull is ten times the gap: one 0.02 s step covers a fifth of it.
  const engine::Vector3 gap = grid->GetDragPosition(piece) - piece->Position();
  EXPECT_NEAR(grid->DragVelocity().x, 10 * gap.x, 1e-3f);
  EXPECT_NEAR(grid->DragVelocity().z, 10 * gap.z, 1e-3f);
  EXPECT_EQ(drags, 1);
  engine.RunFrames(60);
  EXPECT_NEAR(piece->Position().x, grid->GetDragPosition(piece).x, 1e-2f);
  EXPECT_NEAR(piece->Position().z, goal.z, 1e-2f);
  script->Release(0);
  Play();
}

TEST_F(BoardFixture, AddingAPieceTwiceListsItTwiceButListensOnce) {
  MergeElement3D* piece = PutAt(1, 0, 0);
  const int listeners = piece->MergeListenerCount();
  grid->AddMergeElement(piece);
  EXPECT_EQ(grid->MergeElements().size(), 2u);
  EXPECT_EQ(piece->MergeListenerCount(), listeners);
  EXPECT_TRUE(logs.Contains(engine::LogType::Log, "AddMergeElement Piece (Fendrel.MergeElement3D)"));
}

TEST_F(BoardFixture, PeersAreCandidatesWhoseChainAndLevelAreOnTheBoard) {
  MergeElementType* other = engine::Resources::Load<MergeElementType>("Board/OtherChain");
  MergeElement3D* a1 = PutAt(1, 0, 0);
  MergeElement3D* a2 = PutAt(2, 1, 0);
  MergeElement3D* b1 = PutAt(1, 2, 0, other);  // another chain, sharing level 1
  MergeElement3D* a3 = PutAt(3, 3, 0);          // no other piece of level 3
  const std::vector<MergeElement*> peers = grid->GetPeerElements({a1, a2, b1, a3});
  // Visited last first; a2's level 2 is on the board only as a2 itself.
  EXPECT_EQ(peers, (std::vector<MergeElement*>{b1, a1}));
}

// The base release, seen through a controller that names its piece and partner directly.
class PickController : public Fendrel::DragController {
 public:
  MergeElement* pick = nullptr;
  MergeElement* partner = nullptr;
  bool Press() { return StartDrag(); }
  bool Release() { return StopDrag(); }

 protected:
  MergeElement* GetMergeElementAtMousePosition() override { return pick; }
  MergeElement* SearchMergeElement(MergeElement*) override { return partner; }
};

TEST_F(BoardFixture, TheBaseReleaseMergesOrKeepsTheSelection) {
  auto* controller = engine::SceneObject::Create("Picker")->AddComponent<PickController>();
  MergeElement3D* a = PutAt(1, 0, 0);
  MergeElement3D* b = PutAt(1, 1, 0);
  controller->AddMergeElement(a);
  int drops = 0;
  controller->AddOnDrop([&](MergeElement*, MergeElement*) { ++drops; });

  controller->pick = a;
  ASSERT_TRUE(controller->Press());
  EXPECT_FALSE(controller->Press());  // a selection exists
  EXPECT_TRUE(controller->Release());  // no partner: released, still selected
  EXPECT_EQ(controller->Selected(), a);
  EXPECT_FALSE(controller->IsMovingElement());
  EXPECT_FALSE(controller->Press());  // refused until the selection is cleared

  controller->partner = b;
  EXPECT_TRUE(controller->Release());  // a new attempt with the kept selection merges
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(controller->Selected(), nullptr);
  EXPECT_FALSE(controller->IsMovingElement());
  EXPECT_TRUE(logs.Contains(engine::LogType::Log, "OnMergeElement Piece (Fendrel.MergeElement3D) | Piece"));
}

}  // namespace
}  // namespace board_test
