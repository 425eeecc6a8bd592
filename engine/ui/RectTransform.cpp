#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

RectTransform::RectTransform() = default;

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = Parent();
  return parent == m_knownParent ? m_parentRect : Of(parent);
}

Vector2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->m_rect.Size() : Vector2();
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  const Vector2 anchorPoint = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
  return parent->m_rect.Min() + parent->m_rect.Size() * anchorPoint;
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  m_anchorMin = v;
  ApplyLayout();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
  m_anchorMax = v;
  ApplyLayout();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  m_anchorMin = min;
  m_anchorMax = max;
  ApplyLayout();
}

void RectTransform::SetPivot(const Vector2& v) {
  m_pivot = v;
  ApplyLayout();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  m_anchored.x = v.x;
  m_anchored.y = v.y;
  ApplyLocalPosition();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  m_anchored = v;
  ApplyLocalPosition();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  m_sizeDelta = v;
  ApplyLayout();
}

void RectTransform::SetLayoutValues(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
                                    const Vector2& sizeDelta) {
  m_anchorMin = anchorMin;
  m_anchorMax = anchorMax;
  m_anchored.x = anchoredPosition.x;
  m_anchored.y = anchoredPosition.y;
  m_sizeDelta = sizeDelta;
  ApplyLayout();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }

void RectTransform::SetOffsetMin(const Vector2& v) {
  const Vector2 offset = v - OffsetMin();
  m_sizeDelta -= offset;
  const Vector2 shift = offset * (Vector2::One() - m_pivot);
  m_anchored.x += shift.x;
  m_anchored.y += shift.y;
  ApplyLayout();
}

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + m_sizeDelta * (Vector2::One() - m_pivot); }

void RectTransform::SetOffsetMax(const Vector2& v) {
  const Vector2 offset = v - OffsetMax();
  m_sizeDelta += offset;
  const Vector2 shift = offset * m_pivot;
  m_anchored.x += shift.x;
  m_anchored.y += shift.y;
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  m_sizeDelta[i] = size - ParentSize()[i] * (m_anchorMax[i] - m_anchorMin[i]);
  ApplyLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromFarEdge = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromFarEdge ? 1.0f : 0.0f;
  m_anchorMin[i] = anchor;
  m_anchorMax[i] = anchor;
  m_sizeDelta[i] = size;
  m_anchored[i] = fromFarEdge ? -inset - size * (1.0f - m_pivot[i]) : inset + size * m_pivot[i];
  ApplyLayout();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect& r = m_rect;
  corners[0] = Vector3(r.XMin(), r.YMin(), 0.0f);
  corners[1] = Vector3(r.XMin(), r.YMax(), 0.0f);
  corners[2] = Vector3(r.XMax(), r.YMax(), 0.0f);
  corners[3] = Vector3(r.XMax(), r.YMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4 toWorld = LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = toWorld.MultiplyPoint3x4(corners[i]);
}

void RectTransform::RefreshFromParent() {
  m_knownParent = Parent();
  m_parentRect = Of(Parent());
  ApplyLayout();
}

void RectTransform::ApplyLocalPosition() {
  const Vector2 reference = AnchorReference();
  const Vector3 local(reference.x + m_anchored.x, reference.y + m_anchored.y, m_anchored.z);
  m_appliedLocal = local;
  if (local == LocalPosition()) return;
  m_applying = true;
  SetLocalPosition(local);
  m_applying = false;
}

void RectTransform::ApplyLayout() {
  ApplyLocalPosition();
  if (UpdateRect()) OnRectChanged();
}

bool RectTransform::UpdateRect() {
  const Vector2 size = ParentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
  const Rect rect(-m_pivot * size, size);
  if (rect == m_rect) return false;
  m_rect = rect;
  return true;
}

void RectTransform::OnRectChanged() {
  NotifyDimensionsChanged();
  // Children are placed from this rect's corner and size, so they follow it.
  const std::vector<Transform*> children = Children();
  for (Transform* child : children) {
    if (auto* rect = RectTransform::Of(child)) rect->RefreshFromParent();
  }
}

void RectTransform::NotifyDimensionsChanged() {
  // The behaviours on the object as the change happened hear it, whatever a callback adds or removes. An
  // object seldom has more than a few components, and a slider moves its fill's rect every frame, so the
  // list is copied in place when it fits.
  const std::vector<Component*>& live = GetSceneObject().Components();
  constexpr size_t c_inPlace = 8;
  std::array<Component*, c_inPlace> inPlace;
  std::vector<Component*> onHeap;
  std::span<Component* const> components;
  if (live.size() <= c_inPlace) {
    std::copy(live.begin(), live.end(), inPlace.begin());
    components = std::span<Component* const>(inPlace.data(), live.size());
  } else {
    onHeap = live;
    components = onHeap;
  }
  for (Component* c : components) {
    UiBehaviour* behaviour = UiBehaviour::From(c);
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    Engine::Guard(behaviour, [behaviour] { behaviour->OnRectTransformDimensionsChange(); });
  }
}

void RectTransform::OnParentSet(bool worldPositionStays) { m_keepLayoutOnParentSet = !worldPositionStays; }

void RectTransform::OnPoseChanged() {
  if (m_applying) return;
  Transform* parent = Parent();
  if (parent != m_knownParent || m_keepLayoutOnParentSet || m_childrenMayBeAdopted) {
    OnPoseOrParentChanged();
    return;
  }
  // A move under the parent it had: all the general path below would do.
  m_parentRect = Of(parent);
  FollowLocalPosition();
}

void RectTransform::OnPoseOrParentChanged() {
  const bool parentChanged = Parent() != m_knownParent;
  m_knownParent = Parent();
  m_parentRect = Of(Parent());
  if (m_keepLayoutOnParentSet) {
    m_keepLayoutOnParentSet = false;
    ApplyLayout();
    return;
  }
  if (parentChanged && UpdateRect()) OnRectChanged();
  FollowLocalPosition();
  // Children adopted from a plain transform this one replaced measure from this rect from now on. Only
  // the first pose change this rect hears can find such a child: a rect takes over right after it is
  // made, before anything else moves it, and a child parented later hears its own pose change, which
  // records its new parent.
  if (!m_childrenMayBeAdopted) return;
  m_childrenMayBeAdopted = false;
  for (Transform* child : Children()) {
    if (auto* rect = RectTransform::Of(child); rect && rect->m_knownParent != this) {
      rect->RefreshFromParent();
    }
  }
}

void RectTransform::FollowLocalPosition() {
  const Vector3& local = LocalPosition();
  if (local == m_appliedLocal) return;
  // Moved through the plain pose API: the anchored position follows the new local position.
  const Vector2 reference = AnchorReference();
  m_anchored = Vector3(local.x - reference.x, local.y - reference.y, local.z);
  m_appliedLocal = local;
}

}  // namespace engine
