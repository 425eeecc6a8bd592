/*
 * Runs a board of square cells on which pieces are spawned, dragged, merged and dropped. A cell is
 * a Vector2 with the column in x and the row in y; m_grid holds the piece of each cell, and
 * AddOnGrid and RemoveOnGrid keep it in step with the base class's board list. Init has to run
 * after the sizes are set and before pieces are added. A drag empties the piece's cell, and the
 * release fills a cell again, starts a merge or reports an exit; a finished merge locks the board
 * until EndMergeLock.
 */
#include "Fendrel/GridDragController.h"

#include <cmath>

#include "Fendrel/MergeElement3D.h"
#include "Fendrel/MergeElementType.h"
#include "VelkorTools/Core/Extensions/ListX.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectCloner.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Fendrel {

void GridDragController::Describe(engine::TypeBuilder<GridDragController>& type) {
  using G = GridDragController;
  type.Name("Fendrel.GridDragController").Base<DragController>();
  type.Field("m_nRow", &G::m_nRow).Private().Serialized();
  type.Field("m_nColumn", &G::m_nColumn).Private().Serialized();
  type.Field("m_cellSize", &G::m_cellSize).Private().Serialized();
  type.Field("m_elementPosition", &G::m_elementPosition).Private().Serialized();
  type.Field("m_resizeElements", &G::m_resizeElements).Private().Serialized();
  type.Field("m_elementSizeRatio", &G::m_elementSizeRatio).Private().Serialized();
  type.Field("m_cellGraphicA", &G::m_cellGraphicA).Private().Serialized();
  type.Field("m_cellGraphicB", &G::m_cellGraphicB).Private().Serialized();
  type.Field("m_exitGridOffset", &G::m_exitGridOffset).Private().Serialized();
  type.Field("m_inputBuffer", &G::m_inputBuffer).Private().Serialized();
  type.Field("m_halfGridSize", &G::m_halfGridSize).Private();
  type.Field("m_grid", &G::m_grid).Private();
  type.Field("m_gridGraphic", &G::m_gridGraphic).Private();
  type.Field("m_startDragCell", &G::m_startDragCell).Private();
  type.Method("Init", &G::Init);
  type.Method("ReturnSelectionToStartCell", &G::ReturnSelectionToStartCell);
}

// --- Geometry

engine::Vector3 GridDragController::GetCellPosition(const engine::Vector2& cell) const {
  const float c = m_cellSize;
  const engine::Vector3 local((cell.x + 0.5f) * c - m_halfGridSize.x, 0.0f, (cell.y + 0.5f) * c - m_halfGridSize.z);
  return GetTransform().TransformPoint(local);
}

// The cell is written even for a point outside, where it may be negative or too large, so callers
// must check the result. With half width 2 and size 1, a point 1.2 right of the centre gives
// floor(3.2), column 3. Points exactly on the outer border count as outside.
bool GridDragController::WorldToCell(const engine::Vector3& worldPosition, engine::Vector2& cell) const {
  if (m_cellSize <= 0.0f) {
    cell = engine::Vector2();
    return false;
  }
  const engine::Vector3 p = GetTransform().Position();
  const engine::Vector3& half = m_halfGridSize;
  cell = engine::Vector2(std::floor((worldPosition.x - p.x + half.x) / m_cellSize),
                         std::floor((worldPosition.z - p.z + half.z) / m_cellSize));
  return p.x - half.x < worldPosition.x && worldPosition.x < p.x + half.x && p.z - half.z < worldPosition.z &&
         worldPosition.z < p.z + half.z;
}

bool GridDragController::GetCellAtScreenPosition(engine::Vector2& cell, const engine::Vector2& screenPosition) {
  const engine::Camera* camera = m_camera.Get();
  m_gridPlane = engine::Plane(GetTransform().Up(), GetTransform().Position());
  float enter = 0.0f;
  if (camera) {
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    if (m_gridPlane.Raycast(ray, enter)) return WorldToCell(ray.GetPoint(enter), cell);
  }
  cell = engine::Vector2();
  return false;
}

MergeElement* GridDragController::GetMergeElementAtScreenPosition(const engine::Vector2& screenPosition) {
  engine::Vector2 cell;
  if (!GetCellAtScreenPosition(cell, screenPosition)) return nullptr;
  return GetMergeElementInCell(cell);
}

MergeElement* GridDragController::GetMergeElementInCell(const engine::Vector2& cell) const {
  size_t index = 0;
  return CellIndex(cell, index) ? m_grid[index].Get() : nullptr;
}

engine::SceneObject* GridDragController::GetCellGraphic(const engine::Vector2& cell) const {
  size_t index = 0;
  return CellIndex(cell, index) ? m_gridGraphic[index].Get() : nullptr;
}

// Cells are stored column by column: with 5 rows, cell (2, 3) has index 2 * 5 + 3 = 13, and
// FindCellOf turns it back with 13 / 5 = 2 and 13 % 5 = 3. The last test covers a size changed by
// SetGridSize before Init has rebuilt m_grid.
bool GridDragController::CellIndex(const engine::Vector2& cell, size_t& index) const {
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  if (x < 0 || y < 0 || x >= m_nColumn || y >= m_nRow) return false;
  index = static_cast<size_t>(x) * static_cast<size_t>(m_nRow) + static_cast<size_t>(y);
  return index < m_grid.size();
}

bool GridDragController::FindCellOf(const MergeElement* mergeElement, engine::Vector2& cell) const {
  // Null would match the first empty cell, so it is refused here.
  if (!mergeElement) return false;
  for (size_t i = 0; i < m_grid.size(); ++i) {
    if (m_grid[i].Get() != mergeElement) continue;
    const size_t rows = static_cast<size_t>(m_nRow);
    cell = engine::Vector2(static_cast<float>(i / rows), static_cast<float>(i % rows));
    return true;
  }
  return false;
}

// Counts entries on the board list, not filled cells, so a dragged piece, which is off the list,
// is not counted. Before the list exists the answer is false whatever the size.
bool GridDragController::IsFull() const {
  return HasMergeElementList() && MergeElements().size() >= static_cast<size_t>(m_nRow) * static_cast<size_t>(m_nColumn);
}

engine::Vector3 GridDragController::LeftExitLimit() const {
  const engine::Transform& t = GetTransform();
  return t.Position() + t.Forward() * (m_exitGridOffset + m_cellSize * static_cast<float>(m_nRow) * 0.5f) -
         t.Right() * (m_cellSize * static_cast<float>(m_nColumn) * 0.5f);
}

engine::Vector3 GridDragController::RightExitLimit() const {
  const engine::Transform& t = GetTransform();
  return t.Position() + t.Forward() * (m_exitGridOffset + m_cellSize * static_cast<float>(m_nRow) * 0.5f) +
         t.Right() * (m_cellSize * static_cast<float>(m_nColumn) * 0.5f);
}

// Only depth decides: a finger far to the side still counts as out once it is past the line.
// Without a camera, or when the ray misses the level plane, the finger counts as still on the
// grid.
bool GridDragController::IsExitGrid(const engine::Vector2& currentFinger) const {
  const engine::Camera* camera = m_camera.Get();
  if (!camera) return false;
  const engine::Transform& t = GetTransform();
  const engine::Plane level(engine::Vector3::Up(), t.Position());
  const engine::Ray ray = camera->ScreenPointToRay(currentFinger);
  float enter = 0.0f;
  if (!level.Raycast(ray, enter)) return false;
  // The exit line runs along the controller's x axis, so beyond it means a greater local z.
  return t.InverseTransformPoint(ray.GetPoint(enter)).z > t.InverseTransformPoint(LeftExitLimit()).z;
}

// --- Building and showing

void GridDragController::SetGridSize(int rows, int columns, float cellSize) {
  // Only stores the numbers; the cells, the half size and the tiles follow when Init runs.
  m_nRow = rows;
  m_nColumn = columns;
  m_cellSize = cellSize;
}

void GridDragController::SetCellGraphics(engine::SceneObject* cellGraphicA, engine::SceneObject* cellGraphicB) {
  m_cellGraphicA = cellGraphicA;
  m_cellGraphicB = cellGraphicB;
}

void GridDragController::Init() {
  if (m_nRow < 0 || m_nColumn < 0) {
    engine::Log::Warning("GridDragController: a negative grid size reads as an empty grid", this);
    m_nRow = std::max(m_nRow, 0);
    m_nColumn = std::max(m_nColumn, 0);
  }
  const float c = m_cellSize;
  // Needed before the tiles are placed, because GetCellPosition measures from the half size.
  m_halfGridSize = engine::Vector3(c * static_cast<float>(m_nColumn) / 2.0f, 0.0f, c * static_cast<float>(m_nRow) / 2.0f);
  const size_t cells = static_cast<size_t>(m_nColumn) * static_cast<size_t>(m_nRow);
  m_grid.assign(cells, {});
  m_gridGraphic.assign(cells, {});
  m_gridPlane = engine::Plane(GetTransform().Up(), GetTransform().Position());

  engine::SceneObject* a = m_cellGraphicA.Get();
  engine::SceneObject* b = m_cellGraphicB.Get();
  engine::SceneObject* current = a;
  // Alternates the tiles into a checkerboard. With 5 rows a column ends after an odd number of
  // switches, so the next one starts on the other tile; 4 rows need the extra switch below. A
  // missing graphic leaves its cells without a tile.
  auto swap = [&] { current = current == a ? b : a; };
  for (int x = 0; x < m_nColumn; ++x) {
    for (int y = 0; y < m_nRow; ++y) {
      const engine::Vector2 cell(static_cast<float>(x), static_cast<float>(y));
      if (current) {
        engine::SceneObject* tile = engine::ObjectCloner::Instantiate(*current, &GetTransform());
        engine::Transform& placed = tile->GetTransform();
        placed.SetPosition(GetCellPosition(cell));
        placed.SetLocalRotation(engine::Quaternion::Identity());
        placed.SetLocalScale(engine::Vector3(c, c, c));
        size_t index = 0;
        if (CellIndex(cell, index)) m_gridGraphic[index] = tile;
      }
      swap();
    }
    // With an even row count the next column would start on the same tile: switch once more.
    if (m_nRow % 2 == 0) swap();
  }
}

MergeElement3D* GridDragController::Spawn(MergeElementType* mergeElementType, int level, engine::Transform* container,
                                          bool visible) {
  engine::Vector2 cell;
  // A held piece has left its cell, so a spawn during a drag could take the place it needs to
  // return to. The cell count comes last because it also picks the random free cell used below.
  if (!GetSceneObject().ActiveInHierarchy() || IsMerging() || IsMovingElement() || Selected() ||
      GetNbEmptyCells(cell) == 0) {
    return nullptr;
  }
  MergeElement* stavel = mergeElementType ? mergeElementType->MergeElementStavel() : nullptr;
  if (!stavel) {
    engine::Log::Warning("GridDragController: the merge chain has no piece template; nothing spawned", this);
    return nullptr;
  }
  MergeElement* created = engine::Instantiate(*stavel, container);
  auto* piece = dynamic_cast<MergeElement3D*>(created);
  if (!piece) {
    engine::Log::Error("GridDragController only spawn MergeElement3D", this);
    return nullptr;
  }
  piece->Init(level, mergeElementType);
  // Hidden first, then displayed with twice the merge duration, 0.5 by default. With visible false
  // the piece stays hidden until a later call displays it.
  piece->Hide(0.0f);
  if (visible) piece->Display(false, 2.0f * m_mergeDuration);
  AddOnGrid(piece, cell);
  return piece;
}

void GridDragController::Display(bool visible, engine::SceneObject* container) {
  if (container) container->SetActive(visible);
  GetSceneObject().SetActive(visible);
  MergeElement* selected = Selected();
  // The dragged piece is off the board list, so the loop below would miss it.
  if (!visible && selected) selected->Hide(0.0f);
  for (const engine::Ref<MergeElement>& entry : MergeElements()) {
    MergeElement* piece = entry.Get();
    if (!piece) continue;
    if (visible) {
      piece->Display(false, 0.5f);
    } else {
      piece->Hide(0.0f);
    }
  }
}

// --- Cells

int GridDragController::GetNbEmptyCells(engine::Vector2& cell) const {
  std::vector<engine::Vector2> empty;
  for (int x = 0; x < m_nColumn; ++x) {
    for (int y = 0; y < m_nRow; ++y) {
      const engine::Vector2 candidate(static_cast<float>(x), static_cast<float>(y));
      size_t index = 0;
      if (CellIndex(candidate, index) && !m_grid[index].Get()) empty.push_back(candidate);
    }
  }
  if (empty.empty()) {
    cell = engine::Vector2();
    return 0;
  }
  VelkorTools::Core::Extensions::ListX::Shuffle(empty);
  cell = empty.front();
  return static_cast<int>(empty.size());
}

// Does not look for an occupant, so callers must pass a free cell. A piece already on the grid has
// to be removed first, or it would sit in two cells and twice on the list.
void GridDragController::AddOnGrid(MergeElement* mergeElement, const engine::Vector2& cell) {
  if (!mergeElement) return;
  mergeElement->GetTransform().SetPosition(GetCellPosition(cell) + m_elementPosition);
  if (m_resizeElements) {
    const float size = m_elementSizeRatio * m_cellSize;
    mergeElement->GetTransform().SetLocalScale(engine::Vector3(size, size, size));
  }
  size_t index = 0;
  if (CellIndex(cell, index)) {
    m_grid[index] = mergeElement;
  } else {
    engine::Log::Warning("GridDragController: cell (" + std::to_string(static_cast<int>(cell.x)) + ", " +
                             std::to_string(static_cast<int>(cell.y)) + ") is off the grid; the piece is not held",
                         this);
  }
  // Runs even when the cell was off the grid: such a piece is on the board list without a cell,
  // and RemoveOnGrid will not take it off.
  AddMergeElement(mergeElement);
  if (!GetSceneObject().ActiveInHierarchy()) mergeElement->Hide(0.0f);
}

void GridDragController::RemoveOnGrid(MergeElement* mergeElement) {
  if (!mergeElement) return;
  engine::Vector2 cell;
  size_t index = 0;
  if (!FindCellOf(mergeElement, cell) || !CellIndex(cell, index)) {
    // A piece that no cell holds stays on the board list as it is.
    engine::Log::Info("Pb to remove" + mergeElement->Name() + " on Grid", this);
    return;
  }
  m_grid[index].Reset();
  RemoveFromMergeElements(mergeElement);
}

void GridDragController::ReturnSelectionToStartCell() {
  MergeElement* selected = Selected();
  // The drag is closed first, so the board is free again even when the piece is gone or finds no
  // cell.
  ClearSelection();
  SetMovingElement(false);
  if (!selected) return;
  engine::Vector2 cell = m_startDragCell;
  size_t index = 0;
  // The start cell is kept if it is valid and empty; otherwise GetNbEmptyCells overwrites it with
  // a random free one.
  if ((!CellIndex(cell, index) || m_grid[index].Get()) && GetNbEmptyCells(cell) == 0) {
    engine::Log::Warning("GridDragController: no free cell to return " + selected->Name() + " to", this);
    return;
  }
  AddOnGrid(selected, cell);
}

// --- Drag and drop

bool GridDragController::StartDrag() {
  if (!DragController::StartDrag()) return false;
  GetCellAtScreenPosition(m_startDragCell, m_currentFinger);
  // Done only after the base class has accepted the drag. With the cell empty, the partner search
  // cannot find the piece itself, and the cell is free for its return.
  RemoveOnGrid(Selected());
  return true;
}

MergeElement* GridDragController::GetMergeElementAtMousePosition() { return GetMergeElementAtScreenPosition(m_currentFinger); }

// A mergeable piece under the finger wins. With the input buffer on, a miss is followed back along
// the screen line to the start cell, and the first mergeable piece met is taken, which catches a
// finger that went past its partner.
MergeElement* GridDragController::SearchMergeElement(MergeElement* /*mergeElement*/) {
  const MergeElement* selected = Selected();
  if (!selected) return nullptr;
  MergeElement* under = GetMergeElementAtScreenPosition(m_currentFinger);
  const bool underMergeable = under && selected->IsMergeable(under);
  if (!m_inputBuffer || underMergeable) return underMergeable ? under : nullptr;

  const engine::Camera* camera = m_camera.Get();
  if (!camera) return nullptr;
  const engine::Vector3 startCell = camera->WorldToScreenPoint(GetCellPosition(m_startDragCell));
  const engine::Vector2 s(startCell.x, startCell.y);
  const engine::Vector2 f = m_currentFinger;
  // From the finger (i = 0) back to the start cell's centre (the last sample).
  for (int i = 0; i < c_inputBufferAccuracy; ++i) {
    // Needs c_inputBufferAccuracy to be at least 2. With 5 samples, for example, along takes the
    // values 0, 0.25, 0.5, 0.75 and 1.
    const float along = static_cast<float>(i) / static_cast<float>(c_inputBufferAccuracy - 1);
    MergeElement* crossed = GetMergeElementAtScreenPosition(f - (f - s) * along);
    if (crossed && selected->IsMergeable(crossed)) return crossed;
  }
  return nullptr;
}

// The exit is tested before the merge, so past the exit line no drop event is raised. False means
// that no merge was started, and StopDrag then lowers the moving flag.
bool GridDragController::TryToMerge(MergeElement* mergeElementSelected) {
  MergeElement* selected = Selected();
  if (!selected) return false;
  if (IsExitGrid(m_currentFinger)) {
    m_onExitGrid.Invoke(m_currentFinger, dynamic_cast<MergeElement3D*>(selected));
    // A piece no listener took off the board goes back, so the board never stays locked on it.
    MergeElement* kept = Selected();
    if (kept && !kept->IsPendingDestroy() && !kept->GetSceneObject().IsPendingDestroy()) ReturnSelectionToStartCell();
    return false;
  }
  if (DragController::TryToMerge(mergeElementSelected)) return true;

  // Cleared before placing, so a new drag can start; the local pointer still holds the piece. A
  // drop outside or on a taken cell goes back to the start cell, which Spawn cannot fill during a
  // drag.
  ClearSelection();
  engine::Vector2 cell;
  if (!GetCellAtScreenPosition(cell, m_currentFinger) || GetMergeElementInCell(cell)) cell = m_startDragCell;
  AddOnGrid(selected, cell);
  return false;
}

// Does not call the base handler: the selection and the moving flag are left to the delayed
// EndMergeLock, which keeps drags and spawns out until then. AddOnGrid gives the merged piece the
// listener and game area that the base handler would set.
void GridDragController::OnMergeElement(MergeElement* itemA, MergeElement* itemB, MergeElement* mergeElement) {
  (void)itemA;
  SetMerging(true);
  engine::Tweens::DelayedCall(c_mergeLockSeconds, [this] { EndMergeLock(); }, this, true);

  engine::Vector2 cell;
  size_t index = 0;
  // When no cell holds itemB, the cell its position falls into is used instead, provided that cell
  // is empty.
  const bool inCell = FindCellOf(itemB, cell) ||
                      (itemB && WorldToCell(itemB->GetTransform().Position(), cell) && CellIndex(cell, index) &&
                       !m_grid[index].Get());
  if (inCell && mergeElement) {
    // Must come before AddOnGrid, which overwrites the cell: after that FindCellOf could no longer
    // find itemB, and it would stay on the board list.
    RemoveOnGrid(itemB);
    AddOnGrid(mergeElement, cell);
  } else {
    engine::Log::Info("Pb to add" + (mergeElement ? mergeElement->Name() : std::string("null")) + " on Grid", this);
  }
  if (auto* merged = dynamic_cast<MergeElement3D*>(mergeElement)) {
    if (engine::Rigidbody* body = merged->Rigidbody()) body->SetIsKinematic(true);
  }
}

// All three go together, as a selection or moving flag left behind would make both StartDrag and
// Spawn refuse.
void GridDragController::EndMergeLock() {
  ClearSelection();
  SetMovingElement(false);
  SetMerging(false);
}

}  // namespace Fendrel
