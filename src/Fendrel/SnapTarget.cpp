/*
 * Reacts to pieces entering the target's trigger and clears pieces away from a list of colliders.
 * Awake adds the object's own collider to the serialized list, and code can add more through the
 * same AddExpulseCollider. ExpulseInsideElement then tests the given pieces against that list, so
 * an own collider that was not serialized there counts only once Awake has run.
 */
#include "Fendrel/SnapTarget.h"

#include <algorithm>

#include "Fendrel/MergeElement3D.h"
#include "Fendrel/MergeElementType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace Fendrel {

SnapTarget::SnapTarget() { SetFrameCallbacks(0); }

void SnapTarget::Describe(engine::TypeBuilder<SnapTarget>& type) {
  type.Name("Fendrel.SnapTarget");
  type.Field("m_mergeElementType", &SnapTarget::m_mergeElementType).Private().Serialized();
  type.Field("m_expulseColliders", &SnapTarget::m_expulseColliders).Private().Serialized();
  type.Field("m_collider", &SnapTarget::m_collider).Private();
  type.Method("SetActive", &SnapTarget::SetActive).Params({"value"});
}

void SnapTarget::Awake() {
  m_collider = GetComponent<engine::Collider>();
  AddExpulseCollider(m_collider.Get());
}

// Null and already listed colliders are ignored, compared by pointer, so Awake can add the own
// collider even when the serialized list already names it.
void SnapTarget::AddExpulseCollider(engine::Collider* collider) {
  if (!collider) return;
  const bool listed = std::any_of(m_expulseColliders.begin(), m_expulseColliders.end(),
                                  [collider](const engine::Ref<engine::Collider>& c) { return c.Get() == collider; });
  if (!listed) m_expulseColliders.emplace_back(collider);
}

engine::Vector3 SnapTarget::Position() const { return GetTransform().Position(); }

engine::Quaternion SnapTarget::Rotation() const { return GetTransform().Rotation(); }

MergeElementType* SnapTarget::GetMergeElementType() const { return m_mergeElementType.Get(); }

void SnapTarget::SetActive(bool value) { GetSceneObject().SetActive(value); }

void SnapTarget::OnTriggerEnter(engine::Collider& other) {
  MergeElement* piece = other.GetComponent<MergeElement>();
  // A piece aimed at another target, or at none, crosses the area without being told.
  if (piece && piece->GetSnapTarget() == this) piece->OnTriggerWithSnapTarget();
}

void SnapTarget::ExpulseInsideElement(const std::vector<MergeElement*>& mergeElements) {
  for (size_t i = mergeElements.size(); i-- > 0;) {
    // The cast gives null for a null entry as well as for a piece that is not 3D, and both are
    // skipped.
    auto* piece = dynamic_cast<MergeElement3D*>(mergeElements[i]);
    const engine::Collider* pieceCollider = piece ? piece->Collider() : nullptr;
    if (!pieceCollider) continue;
    const engine::Bounds pieceBounds = pieceCollider->GetBounds();
    for (size_t j = m_expulseColliders.size(); j-- > 0;) {
      const engine::Collider* collider = m_expulseColliders[j].Get();
      if (!collider || !collider->GetBounds().Intersects(pieceBounds)) continue;
      // The callback runs half a second later, when the piece may be gone, so it holds a Ref and
      // checks it instead of keeping the raw pointer.
      const engine::Ref<MergeElement3D> moved(piece);
      piece->MoveTo(ExpulsePoint(), c_expulseSeconds).OnComplete([moved] {
        if (MergeElement3D* arrived = moved.Get(); arrived && arrived->Rigidbody()) arrived->Rigidbody()->SetIsKinematic(false);
      });
      // One overlap is enough: going on would start a second move, with a second callback, for the
      // same piece.
      break;
    }
  }
}

}  // namespace Fendrel
