#pragma once
// A pass the render system runs after the UI, before the frame is shown or captured (the immediate-mode
// interface is one). Without a GL device it still runs, with draw false, so its per-frame logic and draw
// lists work headless.
namespace engine {

class RenderOverlay {
 public:
  virtual ~RenderOverlay() = default;
  // width and height are the frame's size in pixels.
  virtual void RunOverlay(int width, int height, bool draw) = 0;
};

}  // namespace engine
