/*
 * Works out how many columns and rows the children need, reports the size that takes on each axis,
 * then puts each child in its cell. A flexible grid derives its rows from the group's current
 * width, so the width must be settled before the vertical calculation. The horizontal placing pass
 * gives children their size and anchors, and the vertical one sets both coordinates.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up: 7 children over 3 columns give 3 rows, and 0 children give 0. The divisor must be at
// least 1.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::Awake() {
  LayoutGroup::Awake();
  // The count is used as a divisor, so zero must not survive loading.
  if (m_constraintCount < 1) m_constraintCount = 1;  // a scene file may hold anything
}

int GridLayoutGroup::CellsThatFit(int axis) const {
  const float size = GetRectTransform().Size()[axis];
  const float cell = m_cellSize[axis] + m_spacing[axis];
  if (cell <= 0.0f) return std::numeric_limits<int>::max();
  // A row of n cells has n - 1 gaps, so one spacing is added to the room first: 320 wide without
  // padding, cells of 100 and spacing 10 give 330.001 / 110, so 3 cells. The 0.001 keeps an exact
  // fit from being rounded down, and a group too small for one cell still gets one.
  return std::max(1, static_cast<int>(std::floor((size - PaddingAlong(axis) + m_spacing[axis] + 0.001f) / cell)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  int minColumns = 0;
  int preferredColumns = 0;
  if (m_constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = m_constraintCount;
  } else if (m_constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
  } else {
    // A flexible grid can shrink to one column and prefers a roughly square shape: 10 children
    // prefer 4 columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float padding = PaddingAlong(0);
  const float step = m_cellSize.x + m_spacing.x;
  // Each step includes a gap, but none follows the last cell: 3 columns of 100 with spacing 10
  // take 330 - 10 = 320, plus padding.
  SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - m_spacing.x,
                        padding + step * static_cast<float>(preferredColumns) - m_spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int minRows = 0;
  if (m_constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, m_constraintCount);
  } else if (m_constraint == Constraint::FixedRowCount) {
    minRows = m_constraintCount;
  } else {
    const int columns = CellsThatFit(0);
    // Capping the columns at the child count keeps the sum in CeilDiv small even when CellsThatFit
    // returns the largest int.
    minRows = count == 0 ? 0 : CeilDiv(count, std::min(columns, std::max(count, 1)));
  }
  const float padding = PaddingAlong(1);
  const float height = padding + (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
  SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<RectTransform*>& children = RectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes are set in the horizontal pass, so the vertical pass only places.
    for (RectTransform* child : children) {
      // Children that already match are left untouched. The position is passed through as it is,
      // because it is set later.
      if (child->SizeDelta() != m_cellSize || child->AnchorMin() != Vector2(0, 1) || child->AnchorMax() != Vector2(0, 1)) {
        child->SetLayoutValues(Vector2(0, 1), Vector2(0, 1), child->AnchoredPosition(), m_cellSize);
      }
    }
    return;
  }
  // The clamps below need an upper bound of at least 1, which no children would not give.
  if (count == 0) return;
  int cellsX = 1;
  int cellsY = 1;
  if (m_constraint == Constraint::FixedColumnCount) {
    cellsX = m_constraintCount;
    cellsY = CeilDiv(count, cellsX);
  } else if (m_constraint == Constraint::FixedRowCount) {
    cellsY = m_constraintCount;
    cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = CellsThatFit(0);
    cellsY = CellsThatFit(1);
  }
  // Reads the corner's number as right side (remainder) and bottom (quotient): LowerLeft is 2, so
  // cornerX is 0 and cornerY is 1. The order of the enum must stay as it is.
  const int cornerX = static_cast<int>(m_startCorner) % 2;
  const int cornerY = static_cast<int>(m_startCorner) / 2;
  int cellsPerMainAxis = 0;
  int actualX = 0;
  int actualY = 0;
  if (m_startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellsX;
    // Limits the block to the cells in use, so that alignment works on what is filled: 2 children
    // in a row with room for 5 give actualX 2.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, cellsPerMainAxis));
  } else {
    cellsPerMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, cellsPerMainAxis));
  }
  const Vector2 required(static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
                         static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y);
  const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    // With 3 cells per row, child 3 lands at x 0, y 1; starting from the right with actualX 3, x
    // is mirrored to 2.
    int x = m_startAxis == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
    int y = m_startAxis == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x),
                      m_cellSize.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y),
                      m_cellSize.y);
  }
}

}  // namespace engine
