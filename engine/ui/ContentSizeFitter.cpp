/*
 * Resizes a rect, one axis per call, to the minimum or preferred size LayoutUtility reports for
 * it, and is counted by UiSystem as a layout controller while enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::OnEnable() { UiSystem::CountLayoutController(true); }

void ContentSizeFitter::OnDisable() { UiSystem::CountLayoutController(false); }

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rect = GetRectTransform();
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                              : LayoutUtility::GetPreferredSize(rect, axis);
  const auto which = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
  // Writes the size only when it differs, so a rect already at its fitted size is left untouched.
  if (rect.Size()[axis] != size) rect.SetSizeWithCurrentAnchors(which, size);
}

}  // namespace engine
