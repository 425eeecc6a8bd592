#pragma once
// Places the children in a grid of equal cells, filled row by row (or column by column) from a corner.
// The column count follows the group's width unless a fixed column or row count is set.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T> class TypeBuilder;

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  const Vector2& CellSize() const { return m_cellSize; }
  void SetCellSize(const Vector2& size) { m_cellSize = size; }
  const Vector2& Spacing() const { return m_spacing; }
  void SetSpacing(const Vector2& spacing) { m_spacing = spacing; }
  Corner StartCorner() const { return m_startCorner; }
  void SetStartCorner(Corner corner) { m_startCorner = corner; }
  Axis StartAxis() const { return m_startAxis; }
  void SetStartAxis(Axis axis) { m_startAxis = axis; }
  Constraint GetConstraint() const { return m_constraint; }
  void SetConstraint(Constraint constraint) { m_constraint = constraint; }
  int ConstraintCount() const { return m_constraintCount; }
  // At least 1.
  void SetConstraintCount(int count) { m_constraintCount = count < 1 ? 1 : count; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  static void Describe(TypeBuilder<GridLayoutGroup>& type);
 protected:
  void Awake() override;

 private:
  void SetCellsAlongAxis(int axis);
  // Cells per row the width allows (flexible constraint).
  int CellsThatFit(int axis) const;

  Vector2 m_cellSize{100.0f, 100.0f};
  Vector2 m_spacing{0.0f, 0.0f};
  Corner m_startCorner = Corner::UpperLeft;
  Axis m_startAxis = Axis::Horizontal;
  Constraint m_constraint = Constraint::Flexible;
  int m_constraintCount = 2;
};

}  // namespace engine
