#pragma once
// The renderer: after every frame it draws each camera's view of the world, then the UI canvases, then
// the overlays (immediate-mode interface) into an off-screen frame image, shows it in the window and keeps
// it for screenshots. Without an open window nothing is drawn but overlays still run (headless).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderStats.h"

namespace engine {

class RenderDevice;
class RenderOverlay;
class Texture;
class UiPass;
class WindowSystem;
class WorldPass;

class RenderSystem : public EngineService {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;

  // The running engine's render system, or null when it has none.
  static RenderSystem* Find();

  // A GL device exists (a window is open and the programs built).
  bool HasDevice() const { return m_device != nullptr; }

  // Overlays run in the order added; the caller removes its overlay before it goes away.
  void AddOverlay(RenderOverlay* overlay);
  void RemoveOverlay(RenderOverlay* overlay);

  // The last drawn frame, bottom row first; null before the first frame or without a device.
  std::shared_ptr<Texture> CaptureFrame() const;
  // Writes the last drawn frame as a PNG; false with a logged error when there is none or the write fails.
  bool SaveScreenshot(const std::string& path) const;
  // Waits until the GPU has finished the frame (benchmarks).
  void WaitForGpu() const;

  // The cameras of the last frame in drawing order (none: the world is not drawn, only the UI).
  const std::vector<CameraView>& LastViews() const { return m_views; }
  const RenderStats& LastStats() const { return m_stats; }

  // Draws a frame now, outside the loop (the loop calls it after each frame).
  void RenderFrame();

  void OnAfterFrame() override;

 private:
  bool EnsureDevice();
  void ReleaseDevice();
  void CollectViews();
  void RunOverlays(int width, int height, bool draw);

  WindowSystem& m_windows;
  std::unique_ptr<RenderDevice> m_device;
  std::unique_ptr<WorldPass> m_world;
  std::unique_ptr<UiPass> m_ui;
  std::vector<RenderOverlay*> m_overlays;
  std::vector<CameraView> m_views;
  RenderStats m_stats;
  ListenerHandle m_closingListener;
  bool m_deviceFailed = false;  // the programs did not build: do not retry every frame
  int m_framesSinceSweep = 0;
};

}  // namespace engine
