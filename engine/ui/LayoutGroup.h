#pragma once
// Base of the layout groups: places the active children of its rect (those not ignoring layout), inside
// its padding, aligned by the child alignment, and reports the sizes it needs to its own parent.
// A placed child is anchored to the group's top-left corner.
#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class RectTransform;

class LayoutGroup : public UiBehaviour, public LayoutInput, public LayoutController {
 public:
  LayoutInput* AsLayoutInput() override { return this; }
  LayoutController* AsLayoutController() override { return this; }
  const RectOffset& Padding() const { return m_padding; }
  void SetPadding(const RectOffset& padding) { m_padding = padding; }
  TextAnchor ChildAlignment() const { return m_childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

  // Collects the children; subclasses then compute their sizes.
  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return m_totalMin[0]; }
  float PreferredWidth() const override { return m_totalPreferred[0]; }
  float FlexibleWidth() const override { return m_totalFlexible[0]; }
  float MinHeight() const override { return m_totalMin[1]; }
  float PreferredHeight() const override { return m_totalPreferred[1]; }
  float FlexibleHeight() const override { return m_totalFlexible[1]; }

  static void Describe(TypeBuilder<LayoutGroup>& type);
 protected:
  void OnEnable() override;
  void OnDisable() override;
  const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float TotalMin(int axis) const { return m_totalMin[axis]; }
  float TotalPreferred(int axis) const { return m_totalPreferred[axis]; }
  float TotalFlexible(int axis) const { return m_totalFlexible[axis]; }
  float PaddingAlong(int axis) const { return static_cast<float>(axis == 0 ? m_padding.Horizontal() : m_padding.Vertical()); }
  // 0, 0.5 or 1 along the axis (vertical measured from the top).
  float AlignmentOnAxis(int axis) const;
  // Where content of that size starts, from the left or top edge, padding and alignment included.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places the child `pos` from the left (axis 0) or top (axis 1), keeping or setting its size.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;

 private:
  RectOffset m_padding;
  TextAnchor m_childAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> m_rectChildren;
  float m_totalMin[2] = {0.0f, 0.0f};
  float m_totalPreferred[2] = {0.0f, 0.0f};
  float m_totalFlexible[2] = {0.0f, 0.0f};
};

}  // namespace engine
