/*
 * Runs the four layout passes through the shared base, with axis 0 for horizontal, 1 for vertical,
 * and true marking a vertical stack.
 */
#pragma once
// Stacks the children top to bottom (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

template <class T> class TypeBuilder;

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    // The LayoutGroup step comes before the axis calculation; the vertical pass does not repeat
    // it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

  static void Describe(TypeBuilder<VerticalLayoutGroup>& type);
};

}  // namespace engine
