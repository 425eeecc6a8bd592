#pragma once
// A component that tells layout groups how big its rect wants to be: minimum, preferred and flexible
// sizes per axis. A negative value means "no opinion"; when several components on one object answer, the
// highest priority wins and, within it, the largest value. Layout groups, texts, images and layout
// elements implement it.
namespace engine {

class LayoutInput {
 public:
  virtual ~LayoutInput() = default;

  // Called before the sizes are read, children first: horizontal for the whole tree, then vertical.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}

  virtual float MinWidth() const { return -1.0f; }
  virtual float PreferredWidth() const { return -1.0f; }
  virtual float FlexibleWidth() const { return -1.0f; }
  virtual float MinHeight() const { return -1.0f; }
  virtual float PreferredHeight() const { return -1.0f; }
  virtual float FlexibleHeight() const { return -1.0f; }
  virtual int LayoutPriority() const { return 0; }
  // True takes the object out of its parent's layout group.
  virtual bool IgnoreLayout() const { return false; }
};

}  // namespace engine
