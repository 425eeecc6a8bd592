#pragma once
// The board the game plays on: rows × columns square cells centred on the controller, drawn as a
// checkerboard of two tile templates. Pieces spawn into random empty cells; finger 0 picks the piece in the
// cell under it; at release the piece merges with the piece in the cell under the finger (or, through the
// input buffer, with a mergeable piece crossed on the way back to the start cell), goes back to a free cell,
// or is handed to the game when it is dropped beyond the exit line, a line parallel to the far edge.
// After a merge a 0.1 s lock (unscaled clock) refuses drags, drops and spawns.
//
// Cells are (x, y): x the column along the controller's x axis, y the row along its z axis; row nRow − 1 is
// the far edge. Cell centres follow the controller's rotation and scale; the cell lookup keeps to world axes.
#include <vector>

#include "Fendrel/DragController.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Fendrel {

class MergeElement3D;
class MergeElementType;

class GridDragController : public DragController {
 public:
  static constexpr int c_inputBufferAccuracy = 20;
  static constexpr float c_mergeLockSeconds = 0.1f;

  using ExitGridEvent = engine::Event<engine::Vector2, MergeElement3D*>;

  static void Describe(engine::TypeBuilder<GridDragController>& type);

  // Builds the empty grid and its tiles; once per level, before any spawn.
  void Init();
  // A new piece of the chain in a random empty cell, under `container`, animated in when visible. None when
  // the board is hidden, locked, dragging, still holding a released piece, or full.
  MergeElement3D* Spawn(MergeElementType* mergeElementType, int level, engine::Transform* container, bool visible);
  // Shows or hides the board, its container and its pieces; touch input follows the board's object.
  void Display(bool visible, engine::SceneObject* container);

  bool IsFull() const;
  float CellSize() const { return m_cellSize; }
  void SetCellSize(float size) { m_cellSize = size; }
  int Rows() const { return m_nRow; }
  int Columns() const { return m_nColumn; }
  engine::Vector3 LeftExitLimit() const;
  engine::Vector3 RightExitLimit() const;
  // Whether the screen point, cast onto the board's level plane, lies beyond the exit line.
  bool IsExitGrid(const engine::Vector2& currentFinger) const;

  engine::ListenerHandle AddOnExitGridListerner(std::function<void(engine::Vector2, MergeElement3D*)> callback) {
    return m_onExitGrid.AddListener(std::move(callback));
  }
  template <class C>
  void AddOnExitGridListerner(C* owner, void (C::*method)(engine::Vector2, MergeElement3D*)) {
    m_onExitGrid.AddListener(owner, method);
  }

  // Takes this piece out of its cell and out of the board list.
  void RemoveOnGrid(MergeElement* mergeElement);
  // Puts the released selection back into the cell it was picked from (another free cell when that one
  // is taken) and clears the selection, so the board takes drags and spawns again. The board does this
  // itself for a piece dropped beyond the exit line that no listener took; the level may call it too.
  void ReturnSelectionToStartCell();

  // Geometry.
  engine::Vector3 GetCellPosition(const engine::Vector2& cell) const;
  bool WorldToCell(const engine::Vector3& worldPosition, engine::Vector2& cell) const;
  bool GetCellAtScreenPosition(engine::Vector2& cell, const engine::Vector2& screenPosition);
  MergeElement* GetMergeElementAtScreenPosition(const engine::Vector2& screenPosition);
  // The piece a cell holds, or none (also for a cell off the grid).
  MergeElement* GetMergeElementInCell(const engine::Vector2& cell) const;
  // The tile of a cell, or none.
  engine::SceneObject* GetCellGraphic(const engine::Vector2& cell) const;
  void AddOnGrid(MergeElement* mergeElement, const engine::Vector2& cell);
  // The number of empty cells; `cell` is a random one of them, (0, 0) when there is none.
  int GetNbEmptyCells(engine::Vector2& cell) const;

  // Editor settings, for boards built in code.
  void SetGridSize(int rows, int columns, float cellSize);
  void SetCellGraphics(engine::SceneObject* cellGraphicA, engine::SceneObject* cellGraphicB);
  void SetExitGridOffset(float offset) { m_exitGridOffset = offset; }
  void SetInputBuffer(bool inputBuffer) { m_inputBuffer = inputBuffer; }
  void SetElementPosition(const engine::Vector3& offset) { m_elementPosition = offset; }

 protected:
  void OnMergeElement(MergeElement* itemA, MergeElement* itemB, MergeElement* mergeElement) override;
  bool StartDrag() override;
  MergeElement* GetMergeElementAtMousePosition() override;
  bool TryToMerge(MergeElement* mergeElementSelected) override;
  MergeElement* SearchMergeElement(MergeElement* mergeElement) override;

 private:
  // The index of a cell in the flat arrays, or false off the grid.
  bool CellIndex(const engine::Vector2& cell, size_t& index) const;
  // The cell that holds this piece, by identity.
  bool FindCellOf(const MergeElement* mergeElement, engine::Vector2& cell) const;
  void EndMergeLock();

  int m_nRow = 0;
  int m_nColumn = 0;
  float m_cellSize = 1.0f;
  engine::Vector3 m_elementPosition;
  bool m_resizeElements = true;
  float m_elementSizeRatio = 0.75f;
  engine::Ref<engine::SceneObject> m_cellGraphicA;
  engine::Ref<engine::SceneObject> m_cellGraphicB;
  float m_exitGridOffset = 0.0f;
  bool m_inputBuffer = true;

  engine::Vector3 m_halfGridSize;
  std::vector<engine::Ref<MergeElement>> m_grid;            // [x * nRow + y]
  std::vector<engine::Ref<engine::SceneObject>> m_gridGraphic;  // [x * nRow + y]
  engine::Plane m_gridPlane;
  engine::Vector2 m_startDragCell;
  ExitGridEvent m_onExitGrid;
};

}  // namespace Fendrel
