/*
 * Gathers the children to place, keeps size totals per axis (0 horizontal, 1 vertical) and turns
 * positions measured from the top-left into rect values. The horizontal calculation must run
 * before children are placed, since it alone fills the child list. Subclasses store their totals
 * through SetLayoutInputForAxis, then place children with StartOffset and SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutGroup::OnEnable() { UiSystem::CountLayoutController(true); }

void LayoutGroup::OnDisable() { UiSystem::CountLayoutController(false); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  m_rectChildren.clear();
  for (Transform* child : GetTransform().Children()) {
    RectTransform* rect = RectTransform::Of(child);
    if (!rect || !rect->GetSceneObject().ActiveInHierarchy() || LayoutUtility::IgnoresLayout(*rect)) continue;
    m_rectChildren.push_back(rect);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  m_totalMin[axis] = min;
  m_totalPreferred[axis] = preferred;
  m_totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(m_childAlignment) : VerticalFractionFromTop(m_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
  const float available = GetRectTransform().Size()[axis];
  const float surplus = available - required;
  const float start = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
  // Width 200, padding 10 left and 30 right, content 100, centred: surplus 60, so 10 + 60 * 0.5 =
  // 40. Oversized content makes the surplus negative, so centred content spills over both ends.
  return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
  SetChildAlongAxis(child, axis, pos, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
  Vector2 sizeDelta = child.SizeDelta();
  sizeDelta[axis] = size;
  Vector2 anchored = child.AnchoredPosition();
  // Anchored y grows upwards, so a distance from the top is negated: pos 10, size 40, pivot 0.5
  // gives -30.
  anchored[axis] = axis == 0 ? pos + size * child.Pivot()[axis] : -pos - size * (1.0f - child.Pivot()[axis]);
  const Vector2 topLeft(0.0f, 1.0f);
  // An already placed child is left alone, since SetLayoutValues would apply its layout again.
  if (child.AnchorMin() == topLeft && child.AnchorMax() == topLeft && child.SizeDelta() == sizeDelta &&
      child.AnchoredPosition() == anchored) {
    return;
  }
  child.SetLayoutValues(topLeft, topLeft, anchored, sizeDelta);
}

}  // namespace engine
