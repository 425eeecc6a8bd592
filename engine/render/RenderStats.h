#pragma once
// Counts of the last drawn frame, for benchmarks and tests.
namespace engine {

struct RenderStats {
  int cameras = 0;
  int meshesDrawn = 0;
  int meshesCulled = 0;
  int particles = 0;
  int uiGraphics = 0;
  int drawCalls = 0;
};

}  // namespace engine
