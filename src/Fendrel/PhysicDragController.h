#pragma once
// The merge board for a free layout: pieces lie loose on a ground and physics finds them. A touch picks a
// piece by physics queries under the main camera's ray through the pointer, preferring pieces that have a
// partner on the board. A released piece merges with the piece it touched or the nearest mergeable piece
// around it; when there is none it keeps trying every frame while it stays near where it was released
// (the tolerance search). Every physics step every board piece is clamped into the visible ground area.
//
// Per drag: idle → dragging (picked; kinematic) → merged, or searching (selection kept, one retry per frame)
// → idle once the piece moved far enough or merged. A finger down while a released piece is still selected
// ends its search and lets go of it first, so a piece at rest near its release point never locks the board.
// The board handles 3D pieces only.
#include <vector>

#include "Fendrel/DragController.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
struct Ray;
}  // namespace engine

namespace Fendrel {

class MergeElement3D;

class PhysicDragController : public DragController {
 public:
  static void Describe(engine::TypeBuilder<PhysicDragController>& type);

  // Within the game area (when used), less the piece's half-extents; the height is left alone.
  engine::Vector3 GetDragPosition(MergeElement* mergeElement) override;

  bool IsSearching() const { return static_cast<bool>(m_searchToleranceRunnel); }
  const engine::Vector3& StartSearchTolerance() const { return m_startSearchTolerence; }
  const engine::Vector3& StartDragPosition() const { return m_startDragPosition; }

  // Settings, for boards built in code.
  void SetGroundLayer(int layerMask) { m_groundLayer = layerMask; }
  void SetMergeElementLayer(int layerMask) { m_mergeElementLayer = layerMask; }
  void SetUsePeerPriority(bool usePeerPriority) { m_usePeerPriority = usePeerPriority; }

 protected:
  void OnDisable() override;
  void FixedUpdate() override;

  bool StartDrag() override;
  MergeElement* GetMergeElementAtMousePosition() override;
  bool StopDrag() override;
  bool TryToMerge(MergeElement* mergeElementSelected) override;
  MergeElement* SearchMergeElement(MergeElement* mergeElement) override;

  // The piece under the ray, a piece with a partner first, nearest the last ground point.
  MergeElement* SelectMergeElementPeerPriority(const engine::Ray& ray);
  // The piece on each collider, from the last collider to the first; colliders without one are skipped.
  std::vector<MergeElement*> GetElementsFromColliders(const std::vector<engine::Collider*>& colliders) const;
  // −1 when a is nearer the last ground point, 1 when b is, 0 on equal distances.
  int SortByDistanceToStartDrag(const MergeElement* a, const MergeElement* b) const;

  void SearchTolerance(MergeElement3D& mergeElement);
  // Ends the search and lets go of the selection.
  void KillSearchTolerance();
  engine::Routine SearchRoutine(engine::Ref<MergeElement3D> mergeElement);

 private:
  MergeElement* NearestToStartDrag(std::vector<MergeElement*> elements) const;

  bool m_usePeerPriority = true;
  float m_sphereCastRadius = 0.05f;
  int m_groundLayer = 0;
  float m_searchToleranceDistance = 1.0f;
  float m_mergeRadius = 0.8f;
  float m_mergeRadiusScaleOnCollide = 3.0f;
  engine::Vector3 m_startSearchTolerence;
  engine::RoutineHandle m_searchToleranceRunnel;
  bool m_searchEnded = false;  // set by the search routine when it finishes
};

}  // namespace Fendrel
