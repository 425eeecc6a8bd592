/*
 * Hands the layout steps to the shared row-or-column code with isVertical false, which makes axis
 * 0 the stacking axis, where sizes add up, and axis 1 the one across it.
 */
#pragma once
// Lines the children up left to right (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

template <class T> class TypeBuilder;

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

  static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);
};

}  // namespace engine
