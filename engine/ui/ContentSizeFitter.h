#pragma once
// Sizes its own rect to the minimum or preferred size its layout inputs report (a layout group's children,
// a text's glyphs), per axis; the anchors stay.
#include "engine/ui/LayoutController.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class ContentSizeFitter : public UiBehaviour, public LayoutController {
 public:
  LayoutController* AsLayoutController() override { return this; }
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return m_horizontalFit; }
  void SetHorizontalFit(FitMode mode) { m_horizontalFit = mode; }
  FitMode VerticalFit() const { return m_verticalFit; }
  void SetVerticalFit(FitMode mode) { m_verticalFit = mode; }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool ControlsOwnRect() const override { return true; }

  static void Describe(TypeBuilder<ContentSizeFitter>& type);
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);

  FitMode m_horizontalFit = FitMode::Unconstrained;
  FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
