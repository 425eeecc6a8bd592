/*
 * Holds plain numbers that the layout passes read through the LayoutInput getters. A setter only
 * stores its value and starts no rebuild, so a change shows when layout next runs. AsLayoutInput
 * is what lets LayoutUtility find the component among the object's behaviours.
 */
#pragma once
// Overrides the layout sizes of its object (negative leaves a size to the other inputs), or takes the
// object out of its parent's layout group.
#include "engine/ui/LayoutInput.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class LayoutElement : public UiBehaviour, public LayoutInput {
 public:
  LayoutInput* AsLayoutInput() override { return this; }
  bool IgnoreLayout() const override { return m_ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }
  float MinWidth() const override { return m_minWidth; }
  void SetMinWidth(float v) { m_minWidth = v; }
  float MinHeight() const override { return m_minHeight; }
  void SetMinHeight(float v) { m_minHeight = v; }
  float PreferredWidth() const override { return m_preferredWidth; }
  void SetPreferredWidth(float v) { m_preferredWidth = v; }
  float PreferredHeight() const override { return m_preferredHeight; }
  void SetPreferredHeight(float v) { m_preferredHeight = v; }
  float FlexibleWidth() const override { return m_flexibleWidth; }
  void SetFlexibleWidth(float v) { m_flexibleWidth = v; }
  float FlexibleHeight() const override { return m_flexibleHeight; }
  void SetFlexibleHeight(float v) { m_flexibleHeight = v; }
  int LayoutPriority() const override { return m_layoutPriority; }
  void SetLayoutPriority(int priority) { m_layoutPriority = priority; }

  static void Describe(TypeBuilder<LayoutElement>& type);
 private:
  bool m_ignoreLayout = false;
  // The sizes start negative, so a fresh element overrides nothing until a setter gives it zero or
  // more.
  float m_minWidth = -1.0f;
  float m_minHeight = -1.0f;
  float m_preferredWidth = -1.0f;
  float m_preferredHeight = -1.0f;
  float m_flexibleWidth = -1.0f;
  float m_flexibleHeight = -1.0f;
  // One above LayoutInput's default of 0, so a size set here replaces even a larger one: 50 here
  // beats 200 from a layout group on the same object.
  int m_layoutPriority = 1;
};

}  // namespace engine
