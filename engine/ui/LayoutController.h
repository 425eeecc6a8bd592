#pragma once
// A component that sizes or places rects in the layout passes: a layout group places its children, a size
// fitter sizes its own rect. Self controllers of an object run before the others; parents before children.
namespace engine {

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  virtual bool ControlsOwnRect() const { return false; }
};

}  // namespace engine
