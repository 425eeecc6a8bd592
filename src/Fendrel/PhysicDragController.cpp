/*
 * Adds physics-based picking, dropping and merging to the drag steps of DragController. StartDrag
 * makes the picked body kinematic, and SearchMergeElement gives it back to the simulation when no
 * partner is found. A failed TryToMerge starts a routine that repeats the base merge attempt each
 * frame until it succeeds, the piece is gone or it has moved too far. The routine handle, the end
 * flag and the selection are shared between these steps, so they have to be cleared together when
 * a search ends.
 */
#include "Fendrel/PhysicDragController.h"

#include <algorithm>
#include <cmath>

#include "Fendrel/MergeElement3D.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace Fendrel {
namespace {

// Height is left out, so a piece resting on top of another counts as close to it.
float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void PhysicDragController::Describe(engine::TypeBuilder<PhysicDragController>& type) {
  using P = PhysicDragController;
  type.Name("Fendrel.PhysicDragController").Base<DragController>();
  type.Field("m_usePeerPriority", &P::m_usePeerPriority).Private().Serialized();
  type.Field("m_sphereCastRadius", &P::m_sphereCastRadius).Private().Serialized();
  type.Field("m_groundLayer", &P::m_groundLayer).Private().Serialized();
  type.Field("m_searchToleranceDistance", &P::m_searchToleranceDistance).Private().Serialized();
  type.Field("m_mergeRadius", &P::m_mergeRadius).Private().Serialized();
  type.Field("m_mergeRadiusScaleOnCollide", &P::m_mergeRadiusScaleOnCollide).Private().Serialized();
  // Not marked as serialized, since SearchTolerance sets it anew for each search.
  type.Field("m_startSearchTolerence", &P::m_startSearchTolerence).Private();
}

engine::Vector3 PhysicDragController::GetDragPosition(MergeElement* mergeElement) {
  engine::Vector3 position = DragController::GetDragPosition(mergeElement);
  const engine::Collider* area = m_gameArea.Get();
  const auto* piece = dynamic_cast<const MergeElement3D*>(mergeElement);
  const engine::Collider* pieceCollider = piece ? piece->Collider() : nullptr;
  if (!m_useGameArea || !area || !pieceCollider) return position;
  const engine::Bounds bounds = area->GetBounds();
  const engine::Vector3 e = pieceCollider->GetBounds().extents;
  // The half-extents keep the whole collider inside, not just its centre. With an area from -5 to
  // 5 and a half-extent of 0.5, x stays between -4.5 and 4.5, so 6 becomes 4.5.
  position.x = engine::Mathf::Clamp(position.x, bounds.Min().x + e.x, bounds.Max().x - e.x);
  position.z = engine::Mathf::Clamp(position.z, bounds.Min().z + e.z, bounds.Max().z - e.z);
  return position;
}

void PhysicDragController::OnDisable() {
  DragController::OnDisable();
  // The search is a routine of this component: it stops with it (the selection stays until a finger down).
  if (m_searchToleranceRunnel) StopRoutine(m_searchToleranceRunnel);
  m_searchToleranceRunnel = {};
}

void PhysicDragController::FixedUpdate() {
  DragController::FixedUpdate();
  engine::Camera* camera = m_camera.Get();
  if (!HasMergeElementList() || !camera) return;
  // Merged pieces stay listed (as empty handles once destroyed): only pieces still on the board are clamped.
  for (const engine::Ref<MergeElement>& ref : MergeElements()) {
    MergeElement* piece = ref.Get();
    if (piece && !piece->IsGone()) piece->ClampPosition(*camera);
  }
}

bool PhysicDragController::StartDrag() {
  // A selection without a moving element is a released piece whose search still holds it. It has
  // to be let go before the base call, which handles the new touch.
  if (Enabled() && !IsMovingElement() && Selected()) KillSearchTolerance();
  if (!DragController::StartDrag()) return false;
  auto* piece = dynamic_cast<MergeElement3D*>(Selected());
  engine::Rigidbody* body = piece ? piece->Rigidbody() : nullptr;
  // A kinematic body isn't moved by forces or contacts, so the other pieces can't push the held
  // one off its drag path.
  if (body) body->SetIsKinematic(true);
  if (body && m_startDragTween.IsActive()) {
    // The tween may outlive the body, so the callback keeps a handle and looks it up again instead
    // of holding a raw pointer.
    const engine::Ref<engine::Rigidbody> held(body);
    m_startDragTween.OnComplete([held] {
      if (engine::Rigidbody* b = held.Get()) b->SetUseGravity(false);
    });
  }
  return true;
}

MergeElement* PhysicDragController::GetMergeElementAtMousePosition() {
  // The main camera and the engine's pointer (the first touch on a touch screen), not this board's camera.
  const engine::Camera* main = engine::Camera::Main();
  if (!main) return nullptr;
  const engine::Ray ray = main->ScreenPointToRay(engine::Input::MousePosition());
  if (m_usePeerPriority) return SelectMergeElementPeerPriority(ray);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, m_raycastMaxDistance, m_mergeElementLayer)) return nullptr;
  return hit.collider->GetComponent<MergeElement>();
}

MergeElement* PhysicDragController::SelectMergeElementPeerPriority(const engine::Ray& ray) {
  engine::RaycastHit ground;
  // When the ray misses the ground, the earlier point stays, and the sphere query and the distance
  // sorting below work from that one.
  if (engine::Physics::Raycast(ray, ground, m_raycastMaxDistance, m_groundLayer)) m_startDragPosition = ground.point;
  std::vector<engine::Collider*> colliders =
      engine::Physics::OverlapSphere(m_startDragPosition, m_sphereCastRadius, m_mergeElementLayer);
  engine::RaycastHit direct;
  const bool hitPiece = engine::Physics::Raycast(ray, direct, m_raycastMaxDistance, m_mergeElementLayer);
  // A piece found by both queries is listed twice, so the single-collider shortcut below applies
  // only when one query alone found something.
  if (hitPiece) colliders.push_back(direct.collider);
  if (colliders.empty()) return nullptr;
  if (colliders.size() == 1) return colliders.front()->GetComponent<MergeElement>();

  const std::vector<MergeElement*> candidates = GetElementsFromColliders(colliders);
  const std::vector<MergeElement*> peers = GetPeerElements(candidates);
  // Having a partner outranks being under the pointer: a piece with a partner 0.4 from the ground
  // point wins over a piece hit directly by the ray that has none. Distance decides only within a
  // group.
  if (!peers.empty()) return NearestToStartDrag(peers);
  if (MergeElement* underRay = hitPiece ? direct.collider->GetComponent<MergeElement>() : nullptr) return underRay;
  return NearestToStartDrag(candidates);
}

std::vector<MergeElement*> PhysicDragController::GetElementsFromColliders(const std::vector<engine::Collider*>& colliders) const {
  std::vector<MergeElement*> elements;
  // Walking backwards puts the collider under the ray, which the caller appended last, at the
  // front of the result.
  for (size_t i = colliders.size(); i-- > 0;) {
    if (MergeElement* piece = colliders[i]->GetComponent<MergeElement>()) elements.push_back(piece);
  }
  return elements;
}

int PhysicDragController::SortByDistanceToStartDrag(const MergeElement* a, const MergeElement* b) const {
  const float da = engine::Vector3::Distance(a->GetTransform().Position(), m_startDragPosition);
  const float db = engine::Vector3::Distance(b->GetTransform().Position(), m_startDragPosition);
  if (da < db) return -1;
  if (db < da) return 1;
  return 0;
}

MergeElement* PhysicDragController::NearestToStartDrag(std::vector<MergeElement*> elements) const {
  if (elements.empty()) return nullptr;
  // The list is a copy, so sorting leaves the caller's order alone. The stable sort keeps pieces
  // at equal distance in their given order, and the earlier one is returned.
  std::stable_sort(elements.begin(), elements.end(),
                   [this](const MergeElement* a, const MergeElement* b) { return SortByDistanceToStartDrag(a, b) < 0; });
  return elements.front();
}

bool PhysicDragController::StopDrag() {
  // The handle is taken before the base call, because that call may clear the selection or merge
  // the piece away. Gravity then returns only to a piece that still exists.
  const engine::Ref<MergeElement3D> piece(dynamic_cast<MergeElement3D*>(Selected()));
  const bool stopped = DragController::StopDrag();
  if (stopped) {
    if (MergeElement3D* released = piece.Get(); released && released->Rigidbody()) released->Rigidbody()->SetUseGravity(true);
  }
  return stopped;
}

MergeElement* PhysicDragController::SearchMergeElement(MergeElement* mergeElement) {
  auto* piece = dynamic_cast<MergeElement3D*>(mergeElement);
  if (!piece) return nullptr;
  MergeElement3D* result = nullptr;
  MergeElement3D* pair = piece->CollidedMergePair.Get();
  if (pair && pair->IsGone()) pair = nullptr;  // merged away in this frame
  if (!pair) {
    result = piece->GetNearPeerElement(m_mergeRadius);
  } else {
    // A touched partner still counts a little farther away than the search radius.
    const float reach = m_mergeRadius * m_mergeRadiusScaleOnCollide;
    // With the default settings the reach is 0.8 * 3 = 2.4. A touched partner 2.0 away is taken,
    // while at 2.5 the search falls back to the nearest piece within 0.8.
    const bool near = HorizontalDistance(piece->GetTransform().Position(), pair->GetTransform().Position()) <= reach;
    result = near ? pair : piece->GetNearPeerElement(m_mergeRadius);
    // The contact is used up whether or not it was near enough, so the wider reach needs a new
    // touch before it counts again.
    piece->CollidedMergePair.Reset();
  }
  if (!result) {
    // With no partner the piece goes back to the simulation, where it can fall and be pushed. A
    // piece that has found one stays kinematic.
    if (engine::Rigidbody* body = piece->Rigidbody()) body->SetIsKinematic(false);
  }
  return result;
}

bool PhysicDragController::TryToMerge(MergeElement* mergeElementSelected) {
  auto* piece = dynamic_cast<MergeElement3D*>(mergeElementSelected);
  // A piece that isn't 3D reaches the base as null, and no search is started for it.
  if (DragController::TryToMerge(piece)) return true;
  if (piece) SearchTolerance(*piece);
  return false;
}

void PhysicDragController::SearchTolerance(MergeElement3D& mergeElement) {
  // The old routine is stopped first, so two searches never retry at the same time.
  if (m_searchToleranceRunnel) StopRoutine(m_searchToleranceRunnel);
  m_searchToleranceRunnel = {};
  const MergeElement* selected = Selected();
  m_startSearchTolerence = (selected ? *selected : mergeElement).GetTransform().Position();
  // Cleared before the routine starts, because its first step can already set it. Storing the
  // handle of a finished search would leave IsSearching true.
  m_searchEnded = false;
  const engine::RoutineHandle handle = StartRoutine(SearchRoutine(engine::Ref<MergeElement3D>(&mergeElement)));
  // The first step runs inside StartRoutine and may already have ended the search.
  if (!m_searchEnded) m_searchToleranceRunnel = handle;
}

void PhysicDragController::KillSearchTolerance() {
  if (m_searchToleranceRunnel) StopRoutine(m_searchToleranceRunnel);
  m_searchToleranceRunnel = {};
  ClearSelection();
}

engine::Routine PhysicDragController::SearchRoutine(engine::Ref<MergeElement3D> mergeElement) {
  // Each retry raises the drop event again; pushes from other pieces may bring a partner within reach.
  for (;;) {
    MergeElement3D* piece = mergeElement.Get();
    if (!piece || piece->IsGone()) break;
    // The distance is measured from the release point and includes height. At the default of 1.0,
    // a piece that has moved 0.9 is tried again and one that has moved 1.0 is given up.
    if (engine::Vector3::Distance(piece->GetTransform().Position(), m_startSearchTolerence) >= m_searchToleranceDistance) break;
    // The base version is called by name, because this class's own TryToMerge would start another
    // search after each failure.
    if (DragController::TryToMerge(piece)) break;
    co_await engine::NextFrame{};
  }
  m_searchEnded = true;
  // The handle is emptied before KillSearchTolerance, so that call doesn't stop the routine it is
  // running in and only clears the selection.
  m_searchToleranceRunnel = {};
  KillSearchTolerance();
}

}  // namespace Fendrel
