#pragma once
// Stacks the children in a row or a column with spacing. Along the stacking axis each child gets its
// minimum size, growing towards its preferred size as room allows and sharing what is left by flexible
// size; across it each child fills the group or keeps its preferred size. Children whose size is not
// controlled keep their own size and are only placed.
#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T> class TypeBuilder;

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return m_spacing; }
  void SetSpacing(float spacing) { m_spacing = spacing; }
  bool ChildForceExpandWidth() const { return m_childForceExpandWidth; }
  void SetChildForceExpandWidth(bool v) { m_childForceExpandWidth = v; }
  bool ChildForceExpandHeight() const { return m_childForceExpandHeight; }
  void SetChildForceExpandHeight(bool v) { m_childForceExpandHeight = v; }
  bool ChildControlWidth() const { return m_childControlWidth; }
  void SetChildControlWidth(bool v) { m_childControlWidth = v; }
  bool ChildControlHeight() const { return m_childControlHeight; }
  void SetChildControlHeight(bool v) { m_childControlHeight = v; }

  static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);
 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;

  float m_spacing = 0.0f;
  bool m_childForceExpandWidth = true;
  bool m_childForceExpandHeight = true;
  bool m_childControlWidth = true;
  bool m_childControlHeight = true;
};

}  // namespace engine
