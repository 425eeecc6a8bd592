/*
 * Measures the children into group totals, then shares the group's real size among them.
 * CalcAlongAxis has to run for an axis before SetChildrenAlongAxis, which relies on that axis's
 * totals. Along the stack sizes add up, while across it the largest child decides. Both passes
 * read children through GetChildSizes with the same flags, so measuring and placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis, bool controlSize, bool forceExpand) const {
  ChildSizes s;
  if (!controlSize) {
    // The child's own size serves as both minimum and preferred, so its cell grows only through
    // force expand.
    s.min = child.SizeDelta()[axis];
    s.preferred = s.min;
  } else {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Gives each child a weight of at least 1 and keeps larger ones: 0 becomes 1, 3 stays 3.
  if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = PaddingAlong(axis);
  const bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
  const bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
  // True for a row on axis 1 and for a column on axis 0.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0.0f;
  for (const RectTransform* child : RectChildren()) {
    const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
    if (alongOtherAxis) {
      totalMin = std::max(s.min + padding, totalMin);
      totalPreferred = std::max(s.preferred + padding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + m_spacing;
      totalPreferred += s.preferred + m_spacing;
      totalFlexible += s.flexible;
    }
  }
  // Each child added a spacing, one more than there are gaps: 50 and 30 with spacing 10 sum to
  // 100, then drop to 90. An empty group stays at its padding.
  if (!alongOtherAxis && !RectChildren().empty()) {
    totalMin -= m_spacing;
    totalPreferred -= m_spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = GetRectTransform().Size()[axis];
  const bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
  const bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  if (alongOtherAxis) {
    const float innerSize = size - PaddingAlong(axis);
    for (RectTransform* child : RectChildren()) {
      const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
      // With 200 inside and no padding, a child of minimum 50 and preferred 120 gets 120, or the
      // full 200 if it is flexible.
      const float required = Mathf::Clamp(innerSize, s.min, s.flexible > 0.0f ? size : s.preferred);
      const float start = StartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        // Moves the child inside its cell without resizing it: a cell of 120, a child of 100 and
        // an alignment of 0.5 shift it by 10.
        const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - TotalPreferred(axis);
  // Spare room either shifts the whole block by alignment or goes to flexible children by weight:
  // 60 spare over weights 1 and 2 adds 20 and 40.
  if (surplus > 0.0f) {
    if (TotalFlexible(axis) == 0.0f) {
      pos = StartOffset(axis, TotalPreferred(axis) - PaddingAlong(axis));
    } else {
      flexibleMultiplier = surplus / TotalFlexible(axis);
    }
  }
  float minMaxLerp = 0.0f;
  // Equal totals would divide by zero. Otherwise a size of 200 between a minimum of 100 and a
  // preferred 300 gives 0.5, so each child grows halfway.
  if (TotalMin(axis) != TotalPreferred(axis)) {
    minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
  }
  for (RectTransform* child : RectChildren()) {
    const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
    const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so uncontrolled children keep evenly
    // spaced cells.
    pos += childSize + m_spacing;
  }
}

}  // namespace engine
