// Grid geometry: cell centres, the cell lookup and its borders, the exit line, the checkerboard of tiles,
// and a rotated board.
#include <cmath>

#include "BoardFixture.h"

namespace board_test {
namespace {

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(BoardFixture, CellCentresAndExitLineOfAThreeByFourBoard) {
  ExpectNear(grid->GetCellPosition(Cell(0, 0)), {-1.5f, 0, -1});
  ExpectNear(grid->GetCellPosition(Cell(3, 2)), {1.5f, 0, 1});
  ExpectNear(grid->LeftExitLimit(), {-2, 0, 2});  // far edge 1.5, plus the 0.5 offset
  ExpectNear(grid->RightExitLimit(), {2, 0, 2});
}

TEST_F(BoardFixture, CellLookupBordersOuterOffInnerToTheHigherCell) {
  struct Case {
    engine::Vector3 world;
    bool onGrid;
    engine::Vector2 cell;
  };
  const Case cases[] = {
      {{-1.5f, 0, -1}, true, {0, 0}},  {{1.99f, 0, 1.49f}, true, {3, 2}},
      {{-1, 0, 0}, true, {1, 1}},      // x = −1 is the border of columns 0 and 1
      {{0, 0, -0.5f}, true, {2, 1}},   // z = −0.5 is the border of rows 0 and 1
      {{2, 0, 0}, false, {4, 1}},      // the outer border is off the grid
      {{0, 0, -1.5f}, false, {2, 0}},  {{-2.5f, 0, 0}, false, {-1, 1}},
  };
  for (const Case& c : cases) {
    engine::Vector2 cell;
    EXPECT_EQ(grid->WorldToCell(c.world, cell), c.onGrid) << c.world.x << "," << c.world.z;
    EXPECT_EQ(cell, c.cell) << c.world.x << "," << c.world.z;
  }
}

TEST_F(BoardFixture, ScreenPointsFindTheirCellAndTheExitLine) {
  engine::Vector2 cell;
  EXPECT_TRUE(grid->GetCellAtScreenPosition(cell, ScreenOfCell(3, 1)));
  EXPECT_EQ(cell, Cell(3, 1));
  EXPECT_FALSE(grid->IsExitGrid(ScreenOf({0, 0, 1.9f})));
  EXPECT_TRUE(grid->IsExitGrid(ScreenOf({0, 0, 2.1f})));
  EXPECT_TRUE(grid->IsExitGrid(ScreenOf({-3, 0, 2.1f})));  // the line is unbounded sideways
}

// Tile names tell the templates apart: "TileA(Clone)" or "TileB(Clone)".
void ExpectCheckerboard(const GridDragController& board) {
  for (int x = 0; x < board.Columns(); ++x) {
    for (int y = 0; y < board.Rows(); ++y) {
      const engine::SceneObject* tile = board.GetCellGraphic(engine::Vector2(static_cast<float>(x), static_cast<float>(y)));
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->Name(), (x + y) % 2 == 0 ? "TileA(Clone)" : "TileB(Clone)") << x << "," << y;
      EXPECT_EQ(tile->GetTransform().LocalScale(), engine::Vector3(board.CellSize(), board.CellSize(), board.CellSize()));
    }
  }
}

GridDragController* MakeBoard(int rows, int columns, float cellSize) {
  auto* board = engine::SceneObject::Create("Board2")->AddComponent<GridDragController>();
  board->SetGridSize(rows, columns, cellSize);
  board->SetCellGraphics(engine::Resources::Load<engine::SceneObject>("Board/TileA"),
                         engine::Resources::Load<engine::SceneObject>("Board/TileB"));
  return board;
}

TEST_F(BoardFixture, TilesAlternateLikeACheckerboardForOddAndEvenRowCounts) {
  ExpectCheckerboard(*grid);  // 3 rows
  GridDragController* even = MakeBoard(2, 3, 0.5f);
  even->Init();
  ExpectCheckerboard(*even);
}

TEST_F(BoardFixture, OnARotatedBoardCentresTurnButTheLookupKeepsToWorldAxes) {
  GridDragController* board = MakeBoard(3, 4, 1);
  board->GetTransform().SetPosition({10, 0, 0});
  board->GetTransform().SetEulerAngles({0, 90, 0});
  board->Init();
  // Local (−1.5, 0, −1) turned a quarter about y: x ← z, z ← −x.
  ExpectNear(board->GetCellPosition(Cell(0, 0)), {9, 0, 1.5f});
  ExpectNear(board->GetCellGraphic(Cell(0, 0))->GetTransform().Position(), {9, 0, 1.5f});
  engine::Vector2 cell;
  EXPECT_TRUE(board->WorldToCell({8.5f, 0, -1}, cell));  // world axes: column from x, row from z
  EXPECT_EQ(cell, Cell(0, 0));
}

}  // namespace
}  // namespace board_test
