#pragma once
// The transform of a UI element: a rectangle placed relative to its parent rectangle by anchors, a pivot,
// an anchored position (with a depth) and a size delta. On an overlay canvas a rect's world position is in
// screen pixels from the bottom-left corner.
//
//   size              = parent size × (anchorMax − anchorMin) + sizeDelta
//   rect (local)      = (−pivot × size, size), so the pivot sits at the local origin
//   local position.xy = parent rect min + parent size × lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   offsetMin         = anchoredPosition − sizeDelta × pivot          (lower-left corner from its anchor)
//   offsetMax         = anchoredPosition + sizeDelta × (1 − pivot)    (upper-right corner from its anchor)
//
// Setting one offset moves only that corner. When a rect's size changes, every UI behaviour on its object
// hears OnRectTransformDimensionsChange, and children whose rect follows (stretched anchors) hear it too.
// Moving the transform by its ordinary pose API keeps the anchored position in step.
#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

template <class T> class TypeBuilder;

class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform();

  // Layout values.
  const Vector2& AnchorMin() const { return m_anchorMin; }
  void SetAnchorMin(const Vector2& v);
  const Vector2& AnchorMax() const { return m_anchorMax; }
  void SetAnchorMax(const Vector2& v);
  void SetAnchors(const Vector2& min, const Vector2& max);
  const Vector2& Pivot() const { return m_pivot; }
  void SetPivot(const Vector2& v);
  Vector2 AnchoredPosition() const { return {m_anchored.x, m_anchored.y}; }
  // Keeps the depth (z).
  void SetAnchoredPosition(const Vector2& v);
  const Vector3& AnchoredPosition3D() const { return m_anchored; }
  void SetAnchoredPosition3D(const Vector3& v);
  const Vector2& SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(const Vector2& v);
  // Sets anchors, anchored position (keeping the depth) and size delta at once (layout groups do this).
  void SetLayoutValues(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
                       const Vector2& sizeDelta);
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& v);

  // The rectangle in this transform's local space (units of the canvas before its scale).
  const Rect& GetRect() const { return m_rect; }
  Vector2 Size() const { return m_rect.Size(); }
  // Keeps the anchors; sets the size along one axis.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors this rect to one edge of its parent, `inset` from it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // The parent's rect transform, or null under a plain transform or at the root.
  RectTransform* ParentRect() const;
  // The transform as a rect transform, or null (cheaper than a dynamic cast, which walks type names).
  static RectTransform* Of(Transform* transform) {
    return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
  }
  static const RectTransform* Of(const Transform* transform) { return Of(const_cast<Transform*>(transform)); }

  // Re-reads the parent rect and re-applies the layout values: values written straight into the fields
  // (by a scene file or a clone) take effect here.
  void RefreshFromParent();

  static void Describe(TypeBuilder<RectTransform>& type);
 protected:
  void OnPoseChanged() override;
  void OnParentSet(bool worldPositionStays) override;

 private:
  Vector2 ParentSize() const;
  // Where the anchored position is measured from, in the parent's local space.
  Vector2 AnchorReference() const;
  // Applies the layout values to the local position and the rect, then tells whoever depends on them.
  void ApplyLayout();
  void ApplyLocalPosition();
  // Recomputes the rect; returns whether it changed.
  bool UpdateRect();
  void OnRectChanged();
  void NotifyDimensionsChanged();
  // OnPoseChanged when the parent changed or something waits for the next pose change. Out of line, so
  // that a plain move stays small.
  [[gnu::noinline]] void OnPoseOrParentChanged();
  // After a move through the plain pose API, the anchored position follows the local position.
  void FollowLocalPosition();

  Vector2 m_anchorMin{0.5f, 0.5f};
  Vector2 m_anchorMax{0.5f, 0.5f};
  Vector2 m_pivot{0.5f, 0.5f};
  Vector2 m_sizeDelta{100.0f, 100.0f};
  Vector3 m_anchored{0.0f, 0.0f, 0.0f};
  Rect m_rect{-50.0f, -50.0f, 100.0f, 100.0f};
  Vector3 m_appliedLocal{0.0f, 0.0f, 0.0f};  // the local position the anchored position was last synced with
  const Transform* m_knownParent = nullptr;
  RectTransform* m_parentRect = nullptr;     // m_knownParent as a rect, when it is one
  bool m_applying = false;                   // our own local-position writes are not outside moves
  bool m_keepLayoutOnParentSet = false;
  bool m_childrenMayBeAdopted = true;        // until the first pose change looked at the children
};

}  // namespace engine
