// The grid board through scripted fingers: geometry, spawning, picking, merging under the lock, failed
// drops, the input buffer, the exit line and haptics.
#include <algorithm>

#include "BoardFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "VelkorTools/Core/Extensions/ObjectX.h"
#include "engine/physics/Rigidbody.h"

namespace board_test {
namespace {

// Two pieces of level 1 become one of level 2 in the target's cell. The listeners record names in
// one shared list, which lets the test check the order of events across the grid and the piece.
TEST_F(BoardFixture, DropOnAPieceOfTheSameLevelMergesIntoTheTargetsCell) {
  MergeElement3D* dragged = PutAt(1, 0, 0);
  MergeElement3D* target = PutAt(1, 2, 1);
  // The merge destroys both pieces, so the raw pointers serve only for comparing addresses
  // afterwards. The refs turn false once their pieces are gone, which is how the test sees the
  // destruction.
  const engine::Ref<MergeElement3D> draggedRef(dragged), targetRef(target);
  std::vector<std::string> events;
  // A wrong argument is recorded under a name with a question mark, so it fails the checks below,
  // which look for the plain names.
  grid->AddOnStartDrag([&](MergeElement* p) { events.push_back(p == dragged ? "start" : "start?"); });
  grid->AddOnDrop([&](MergeElement* s, MergeElement* f) { events.push_back(s == dragged && f == target ? "drop" : "drop?"); });
  grid->AddOnMerge([&](MergeElement* s) { events.push_back(s == dragged ? "merge" : "merge?"); });
  MergeElement* created = nullptr;
  dragged->AddOnMergeListerner([&](MergeElement* a, MergeElement* b, MergeElement* n) {
    events.push_back(a == dragged && b == target ? "merged" : "merged?");
    created = n;
  });

  Drag(ScreenOfCell(0, 0), ScreenOfCell(2, 1));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(events.front(), "start");
  EXPECT_EQ(std::count(events.begin(), events.end(), "drop"), 1);
  const auto merge = std::find(events.begin(), events.end(), "merge");
  ASSERT_NE(merge, events.end());
  // The piece's own merge listener has to run directly after the grid's merge event, with no other
  // recorded event between them.
  EXPECT_EQ(*(merge + 1), "merged");
  EXPECT_EQ(created->Level, 2);
  EXPECT_EQ(grid->GetMergeElementInCell(Cell(2, 1)), created);
  EXPECT_EQ(grid->GetMergeElementInCell(Cell(0, 0)), nullptr);
  EXPECT_TRUE(dynamic_cast<MergeElement3D*>(created)->Rigidbody()->IsKinematic());
  EXPECT_FALSE(draggedRef);
  EXPECT_FALSE(targetRef);
  // Both merged pieces leave the list and the new one joins it: 2 - 2 + 1 = 1.
  EXPECT_EQ(grid->MergeElements().size(), 1u);
  EXPECT_EQ(Haptics(), (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

TEST_F(BoardFixture, TheMergeLockRefusesSpawnsAndDragsForATenthOfASecondOfRealTime) {
  PutAt(1, 0, 0);
  PutAt(1, 1, 0);
  MergeElement3D* other = PutAt(2, 3, 2);
  // With a scale of 0, a lock counted in scaled time would never run out, so its end below shows
  // which clock it uses.
  engine::Time::SetTimeScale(0.0f);  // the lock runs on the unscaled clock
  script->Press(0, ScreenOfCell(0, 0));
  script->Move(0, ScreenOfCell(1, 0), 3);
  script->Hold(1);
  script->Release(0);
  while (!script->IsIdle()) engine.Step();
  ASSERT_TRUE(grid->IsMerging());
  // The drag still counts as moving during the lock, although the finger is already up. Both
  // states end together.
  EXPECT_TRUE(grid->IsMovingElement());
  EXPECT_EQ(grid->Spawn(chain, 1, &container->GetTransform(), true), nullptr);
  script->Press(0, ScreenOfCell(3, 2));  // refused: no new drag during the lock
  script->Release(0);
  while (!script->IsIdle()) engine.Step();
  EXPECT_NE(grid->GetMergeElementInCell(Cell(3, 2)), nullptr);
  engine.RunFrames(6);  // 0.1 s at 60 frames per second
  EXPECT_FALSE(grid->IsMerging());
  EXPECT_FALSE(grid->IsMovingElement());
  EXPECT_EQ(grid->Selected(), nullptr);
  EXPECT_NE(grid->Spawn(chain, 1, &container->GetTransform(), true), nullptr);
  // The scale is set through a static call rather than on the fixture's engine, so the test puts
  // it back itself.
  engine::Time::SetTimeScale(1.0f);
  (void)other;
}

TEST_F(BoardFixture, AFailedDropSendsThePieceToTheFreeCellUnderTheFingerElseBack) {
  struct Case {
    const char* name;
    engine::Vector3 dropAt;  // on the ground
    engine::Vector2 endsIn;
  };
  // The far edge of the board is at z = 1.5, its side at x = 2 and the exit line at z = 2. The
  // drop points are thus the centre of cell (3, 2), the centre of (1, 2) where the level 2 piece
  // stands, a point one unit past the side, and one 0.3 past the far edge but 0.2 short of the
  // exit.
  const Case cases[] = {
      {"onto a free cell", {1.5f, 0, 1}, {3, 2}},
      {"onto a piece of another level", {-0.5f, 0, 1}, {0, 0}},
      {"off the grid, short of the exit line", {3, 0, 0}, {0, 0}},
      {"between the far edge and the exit line", {0, 0, 1.8f}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const engine::Ref<MergeElement>& piece : grid->MergeElements()) grid->RemoveOnGrid(piece.Get());
    MergeElement3D* dragged = PutAt(1, 0, 0);
    PutAt(2, 1, 2);
    // With the buffer off, only the release point decides the outcome, not the pieces crossed on
    // the way.
    grid->SetInputBuffer(false);
    Drag(ScreenOfCell(0, 0), ScreenOf(c.dropAt));
    EXPECT_EQ(grid->GetMergeElementInCell(c.endsIn), dragged);
    EXPECT_EQ(grid->Selected(), nullptr);
    EXPECT_FALSE(grid->IsMovingElement());
    // The board's list accepts the same piece twice, so a return that added the piece again
    // without removing it first would give 2 here.
    EXPECT_EQ(std::count_if(grid->MergeElements().begin(), grid->MergeElements().end(),
                            [&](const engine::Ref<MergeElement>& p) { return p.Get() == dragged; }),
              1);
  }
}

// The drag along row 0 crosses (1, 0) and then (2, 0), both holding a piece of the dragged level.
// The search runs back from the finger, so (2, 0) wins although (1, 0) was crossed first.
TEST_F(BoardFixture, TheInputBufferMergesWithAPieceCrossedOnTheWayBackNearestTheFingerFirst) {
  MergeElement3D* dragged = PutAt(1, 0, 0);
  MergeElement3D* nearStart = PutAt(1, 1, 0);
  MergeElement3D* nearFinger = PutAt(1, 2, 0);
  MergeElement* mergedWith = nullptr;
  grid->AddOnDrop([&](MergeElement*, MergeElement* found) { mergedWith = found; });
  Drag(ScreenOfCell(0, 0), ScreenOfCell(3, 0));  // (3, 0) is empty
  EXPECT_EQ(mergedWith, nearFinger);
  (void)nearStart;
  (void)dragged;

  // Without the buffer the same release only moves the piece into the empty cell.
  MergeElement3D* second = PutAt(1, 0, 2);
  // This piece has the same level and lies on the path, so the buffer would have merged with it.
  // That makes the plain move below meaningful.
  PutAt(1, 1, 2);
  grid->SetInputBuffer(false);
  // The first merge locks the board for 0.1 s, or 6 frames at 60 per second. Ten frames outlast
  // the lock; without them the next drag could be refused.
  engine.RunFrames(10);
  Drag(ScreenOfCell(0, 2), ScreenOfCell(3, 2));
  EXPECT_EQ(grid->GetMergeElementInCell(Cell(3, 2)), second);
}

// On a board turned a quarter round the exit line runs along the world's z axis; beyond it is along the
// board's forward axis, now the world's +x, whatever the finger's depth.
TEST_F(BoardFixture, TheExitLineOfABoardTurned90DegreesRunsAlongItsOwnAxes) {
  grid->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  // The quarter turn maps x to z and z to -x, so the left end goes from (-2, 0, 2) to (2, 0, 2)
  // and the right end from (2, 0, 2) to (2, 0, -2).
  const engine::Vector3 left = grid->LeftExitLimit();
  const engine::Vector3 right = grid->RightExitLimit();
  ASSERT_NEAR(left.x, right.x, 1e-4f);  // the line is parallel to world z
  const engine::Vector3 forward = grid->GetTransform().Forward();
  const engine::Vector3 middle = (left + right) * 0.5f;
  struct Case {
    const char* where;
    engine::Vector3 point;
    bool beyond;
  };
  // The line lies at world x = 2, so a step of 0.3 gives 2.3 beyond it and 1.7 short of it. The
  // latter is already off the board, whose far edge is at 1.5, yet must not count as an exit.
  const Case cases[] = {
      {"past the middle of the line", middle + forward * 0.3f, true},
      {"past an end of the line", left + forward * 0.3f, true},
      {"past the line, beside its end", right + forward * 0.3f + engine::Vector3(0, 0, 1.0f), true},
      {"short of the line", middle - forward * 0.3f, false},
      {"on the board", grid->GetTransform().Position(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(grid->IsExitGrid(ScreenOf(c.point)), c.beyond) << c.where;
}

TEST_F(BoardFixture, ExitBeatsMergeAndTheListenerGetsTheFingerAndThePiece) {
  MergeElement3D* dragged = PutAt(1, 1, 1);
  PutAt(1, 2, 2);  // a mergeable piece in the row below the release point
  engine::Vector2 exitAt;
  MergeElement3D* exited = nullptr;
  int drops = 0;
  grid->AddOnDrop([&](MergeElement*, MergeElement*) { ++drops; });
  grid->AddOnExitGridListerner([&](engine::Vector2 finger, MergeElement3D* piece) {
    exitAt = finger;
    exited = piece;
    // Destroying the piece is what makes this exit final. A listener that leaves the piece alive
    // gets it sent back to its cell, as the next test shows.
    VelkorTools::Core::Extensions::ObjectX::SafeDestroy(&piece->GetSceneObject());
  });
  // The release lies 0.2 past the exit line at z = 2, in the same column as the mergeable piece at
  // (0.5, 0, 1).
  const engine::Vector2 release = ScreenOf({0.5f, 0, 2.2f});
  Drag(ScreenOfCell(1, 1), release);
  EXPECT_EQ(exited, dragged);
  EXPECT_NEAR(exitAt.x, release.x, 1e-3f);
  EXPECT_NEAR(exitAt.y, release.y, 1e-3f);
  EXPECT_EQ(drops, 0);
  // The piece is gone with the frame: the board takes spawns again.
  EXPECT_EQ(grid->Selected(), nullptr);
  EXPECT_NE(grid->Spawn(chain, 1, &container->GetTransform(), true), nullptr);
}

TEST_F(BoardFixture, AnExitNoListenerTakesSendsThePieceBackAndUnlocksTheBoard) {
  // The pass without a listener has to come first, since the listener added in the second pass
  // stays on the grid.
  for (bool withListener : {false, true}) {
    SCOPED_TRACE(withListener ? "a listener that keeps the piece" : "no listener");
    for (const engine::Ref<MergeElement>& piece : grid->MergeElements()) grid->RemoveOnGrid(piece.Get());
    MergeElement3D* dragged = PutAt(1, 1, 1);
    int exits = 0;
    if (withListener) grid->AddOnExitGridListerner([&](engine::Vector2, MergeElement3D*) { ++exits; });
    Drag(ScreenOfCell(1, 1), ScreenOf({0, 0, 2.5f}));
    EXPECT_EQ(exits, withListener ? 1 : 0);
    EXPECT_EQ(grid->GetMergeElementInCell(Cell(1, 1)), dragged);
    EXPECT_EQ(grid->Selected(), nullptr);
    EXPECT_FALSE(grid->IsMovingElement());
  }
}

TEST_F(BoardFixture, RemovingAPieceRemovesThatPieceWhereverItStands) {
  MergeElement3D* a = PutAt(1, 0, 0);
  MergeElement3D* b = PutAt(2, 3, 2);
  // Only the transform moves; the board still records the piece in (0, 0). A removal that looked
  // up the cell from the position would clear (3, 2) and take out the wrong piece.
  a->GetTransform().SetPosition(grid->GetCellPosition(Cell(3, 2)));  // drifted over b's cell
  grid->RemoveOnGrid(a);
  EXPECT_EQ(grid->GetMergeElementInCell(Cell(0, 0)), nullptr);
  EXPECT_EQ(grid->GetMergeElementInCell(Cell(3, 2)), b);
  ASSERT_EQ(grid->MergeElements().size(), 1u);
  EXPECT_EQ(grid->MergeElements()[0].Get(), b);
  // Listed on the board but held by no cell (another piece took its cell): logged, and the list stays.
  MergeElement3D* c = PutAt(1, 1, 1);
  MergeElement3D* d = PutAt(1, 1, 1);
  grid->RemoveOnGrid(c);
  EXPECT_TRUE(logs.Contains(engine::LogType::Log, "Pb to removePiece on Grid"));
  EXPECT_EQ(grid->GetMergeElementInCell(Cell(1, 1)), d);
  // The three are b, c and d: the failed removal leaves c listed, even though d holds its cell.
  EXPECT_EQ(grid->MergeElements().size(), 3u);
}

TEST_F(BoardFixture, SpawnFillsRandomFreeCellsUntilTheBoardIsFull) {
  std::vector<engine::Vector2> cells;
  // Three rows of four columns give 12 cells, so the twelfth spawn fills the board and the one
  // after the loop must return null.
  for (int i = 0; i < 12; ++i) {
    MergeElement3D* piece = grid->Spawn(chain, 2, &container->GetTransform(), true);
    ASSERT_NE(piece, nullptr) << i;
    EXPECT_EQ(piece->Level, 2);
    EXPECT_EQ(&piece->GetTransform().Parent()->GetSceneObject(), container);
    engine::Vector2 cell;
    // The cell is worked out from where the piece stands and then looked up, which checks that the
    // piece's position and the board's record agree.
    ASSERT_TRUE(grid->WorldToCell(piece->GetTransform().Position(), cell));
    EXPECT_EQ(grid->GetMergeElementInCell(cell), piece);
    EXPECT_EQ(piece->GetTransform().LocalScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
    cells.push_back(cell);
    engine.Step();
  }
  EXPECT_TRUE(grid->IsFull());
  EXPECT_EQ(grid->Spawn(chain, 1, &container->GetTransform(), true), nullptr);
  // Every cell was drawn once, not in reading order.
  std::vector<engine::Vector2> ordered = cells;
  // Sorting brings equal cells next to each other, which std::unique needs, as it drops only
  // adjacent duplicates. If it returns the old end, no cell was drawn twice.
  std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  EXPECT_EQ(std::unique(ordered.begin(), ordered.end()), ordered.end());
  // The sorted copy runs column by column. Random draws could match it by chance, but with 12
  // cells that is one order in 12!, about 479 million.
  EXPECT_NE(ordered, cells);
}

TEST_F(BoardFixture, SpawnIsRefusedWhileHiddenDraggingOrWithoutAPieceTemplate) {
  grid->Display(false, container);
  EXPECT_EQ(grid->Spawn(chain, 1, &container->GetTransform(), true), nullptr);
  // The board is shown again so that each later refusal has a single cause.
  grid->Display(true, container);

  PutAt(1, 0, 0);
  script->Press(0, ScreenOfCell(0, 0));
  // The finger stays down when the script runs idle, so the drag is still open for the spawn
  // attempt. The release is queued only after that check.
  script->Hold(2);
  while (!script->IsIdle()) engine.Step();
  ASSERT_TRUE(grid->IsMovingElement());
  EXPECT_EQ(grid->Spawn(chain, 1, &container->GetTransform(), true), nullptr);
  script->Release(0);
  // Playing out the release ends the drag, so the last refusal can't be put down to it.
  Play();

  auto* bare = engine::DataAsset::Create<MergeElementType>();
  EXPECT_EQ(grid->Spawn(bare, 1, &container->GetTransform(), true), nullptr);
}

TEST_F(BoardFixture, APieceSpawnedHiddenStaysAtZeroScaleUntilTheBoardIsShown) {
  MergeElement3D* piece = grid->Spawn(chain, 1, &container->GetTransform(), false);
  ASSERT_NE(piece, nullptr);
  // Forty frames are about 0.67 s at 60 per second, time enough for a scale-up started by the
  // spawn to show. The scale must still be exactly zero.
  engine.RunFrames(40);
  EXPECT_EQ(piece->ElementContainer().LocalScale(), engine::Vector3::Zero());
  grid->Display(false, container);
  EXPECT_FALSE(container->ActiveSelf());
  grid->Display(true, container);
  engine.RunFrames(40);  // Display(false, 0.5)
  // The visual has to reach its full initial scale, not merely leave zero.
  EXPECT_EQ(piece->ElementContainer().LocalScale(), piece->InitialVisualScale());
}

TEST_F(BoardFixture, AHiddenBoardIgnoresTouches) {
  PutAt(1, 0, 0);
  int starts = 0;
  grid->AddOnStartDrag([&](MergeElement*) { ++starts; });
  grid->Display(false, container);
  Drag(ScreenOfCell(0, 0), ScreenOfCell(1, 1));
  EXPECT_EQ(starts, 0);
  grid->Display(true, container);
  // The same drag is repeated on the shown board as a control: it proves that the touches do reach
  // a piece, so the zero above comes from hiding alone.
  Drag(ScreenOfCell(0, 0), ScreenOfCell(1, 1));
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace board_test
