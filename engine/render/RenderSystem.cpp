/*
 * Runs one frame from start to end: it makes the window's context current, builds the GL device
 * when first needed, clears the off-screen target, draws the world and canvases camera by camera,
 * then the overlay canvases and registered overlays, and at last presents or flushes. The device
 * and the two passes are made and released together, on window closing or when this service ends.
 * When there is no window, no working device or no target of the right size, a frame shrinks to
 * running the overlays with draw false.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/GlApi.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/UiPass.h"
#include "engine/render/WindowSystem.h"
#include "engine/render/WorldPass.h"

namespace engine {
namespace {

constexpr int c_sweepEveryFrames = 120;

// A camera's matrices and framing as the passes need them; the view may carry a shake override.
CameraView ViewOf(const Camera& camera) {
  CameraView view;
  view.view = camera.WorldToCameraMatrix();
  view.projection = camera.ProjectionMatrix();
  // Position and axes come from the inverse of the view matrix, not from the camera's transform,
  // so an override in the view moves them as well.
  const Matrix4x4 cameraToWorld = view.view.Inverse();
  view.position = cameraToWorld.GetPosition();
  // View space looks down its negative Z axis, hence -1.
  view.forward = cameraToWorld.MultiplyVector(Vector3(0, 0, -1)).Normalized();
  view.up = cameraToWorld.MultiplyVector(Vector3::Up()).Normalized();
  view.right = cameraToWorld.MultiplyVector(Vector3::Right()).Normalized();
  switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox: view.clear = CameraClear::Skybox; break;
    case CameraClearFlags::SolidColor: view.clear = CameraClear::SolidColor; break;
    case CameraClearFlags::DepthOnly: view.clear = CameraClear::DepthOnly; break;
    case CameraClearFlags::Nothing: view.clear = CameraClear::Nothing; break;
  }
  view.background = camera.BackgroundColor();
  view.cullingMask = static_cast<int>(camera.CullingMask());
  return view;
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine)
    : EngineService(engine), m_windows(engine.GetService<WindowSystem>()) {
  // The result is not needed: asking for the service creates it on first use, so the settings
  // exist before the first frame.
  engine.GetService<RenderSettings>();
  // The UI lays texts out with the same glyph metrics the renderer draws with.
  Text::SetMeasureFunction(&TextLayout::Measure);
  // GL objects have to be deleted while their context exists, so the device goes when closing is
  // announced. The lambda captures this, which is why the destructor must remove the listener.
  m_closingListener = m_windows.Closing().AddListener([this] { ReleaseDevice(); });
}

RenderSystem::~RenderSystem() {
  // The window system outlives this service (it was made first), so its context is still there.
  if (m_windows.IsOpen()) m_windows.GetWindow()->MakeCurrent();
  ReleaseDevice();
  m_windows.Closing().RemoveListener(m_closingListener);
}

RenderSystem* RenderSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindService<RenderSystem>() : nullptr;
}

void RenderSystem::AddOverlay(RenderOverlay* overlay) {
  if (std::find(m_overlays.begin(), m_overlays.end(), overlay) == m_overlays.end()) m_overlays.push_back(overlay);
}

void RenderSystem::RemoveOverlay(RenderOverlay* overlay) {
  m_overlays.erase(std::remove(m_overlays.begin(), m_overlays.end(), overlay), m_overlays.end());
}

// Needs the window's context current, which RenderFrame sees to. The new device stays in a local
// until its programs prove valid, so m_device is never set to an unusable one and HasDevice stays
// false after a failure.
bool RenderSystem::EnsureDevice() {
  if (m_device) return true;
  if (m_deviceFailed || !m_windows.IsOpen()) return false;
  auto device = std::make_unique<RenderDevice>();
  if (!device->IsValid()) {
    Log::Error("RenderSystem: the renderer's programs did not build; nothing will be drawn");
    m_deviceFailed = true;
    return false;
  }
  m_device = std::move(device);
  m_world = std::make_unique<WorldPass>(*m_device);
  m_ui = std::make_unique<UiPass>(*m_device);
  return true;
}

void RenderSystem::ReleaseDevice() {
  // The passes were built from the device, so they go before it.
  m_ui.reset();
  m_world.reset();
  m_device.reset();
  // Lets a window opened later try to build the programs again.
  m_deviceFailed = false;
}

void RenderSystem::CollectViews() {
  m_views.clear();
  // In ascending depth, so later cameras draw over earlier ones.
  for (const Camera* camera : Camera::AllCameras()) m_views.push_back(ViewOf(*camera));
}

void RenderSystem::RunOverlays(int width, int height, bool draw) {
  // A copy: an overlay may remove itself while running.
  const std::vector<RenderOverlay*> overlays = m_overlays;
  // Each overlay gets a Guard call of its own. One added during this loop is not in the copy and
  // first runs in the next frame.
  for (RenderOverlay* overlay : overlays) Engine::Guard(nullptr, [&] { overlay->RunOverlay(width, height, draw); });
}

void RenderSystem::OnAfterFrame() { RenderFrame(); }

void RenderSystem::RenderFrame() {
  const int width = Screen::Width();
  const int height = Screen::Height();
  // Reset before the early returns, so a frame that draws nothing reports zeros and not the counts
  // of an older one.
  m_stats = RenderStats();
  if (!m_windows.IsOpen()) {
    RunOverlays(width, height, false);
    return;
  }
  Window& window = *m_windows.GetWindow();
  window.MakeCurrent();
  if (!EnsureDevice() || !m_device->Target().EnsureSize(width, height)) {
    RunOverlays(width, height, false);
    return;
  }
  m_device->Target().Bind();
  Gl().Viewport(0, 0, width, height);
  // A GL clear obeys the scissor box and the write masks, so state left by earlier drawing is
  // undone first. With the depth mask still off, for example, the old depth values would survive
  // the clear.
  Gl().Disable(GL_SCISSOR_TEST);
  Gl().ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  Gl().DepthMask(GL_TRUE);
  Gl().StencilMask(0xFF);
  Gl().ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  Gl().ClearStencil(0);
  Gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  m_device->Sprites().ResetStats();
  CollectViews();
  m_ui->BeginFrame(GetEngine());
  const RenderSettings& settings = GetEngine().GetService<RenderSettings>();
  for (const CameraView& view : m_views) {
    m_world->Draw(view, settings, width, height, m_stats);
    m_ui->DrawWorldCanvases(view, width, height, m_stats);
  }
  m_stats.cameras = static_cast<int>(m_views.size());
  m_ui->DrawOverlayCanvases(width, height, m_stats);
  // Each drawn mesh counts as one call: 12 batch flushes and 30 meshes add 42 to what the passes
  // counted themselves.
  m_stats.drawCalls += m_device->Sprites().DrawCalls() + m_stats.meshesDrawn;

  // Bound again so that overlays draw into the frame image at full size, whatever the passes left
  // bound.
  m_device->Target().Bind();
  Gl().Viewport(0, 0, width, height);
  RunOverlays(width, height, true);

  if (!window.IsHeadless()) {
    m_device->Target().BlitToScreen(window.DrawableWidth(), window.DrawableHeight());
    window.SwapBuffers();
  } else {
    // Nothing presents a headless frame, and a swap is what tells the driver a frame is done: without
    // this flush a software driver keeps queueing every frame's work (gigabytes over a long run).
    Gl().Flush();
  }
  // The sweep falls on every 120th frame that gets this far; frames that returned early are not
  // counted.
  if (++m_framesSinceSweep >= c_sweepEveryFrames) {
    m_framesSinceSweep = 0;
    m_device->Cache().Sweep();
  }
}

std::shared_ptr<Texture> RenderSystem::CaptureFrame() const {
  if (!m_device || !m_windows.IsOpen()) return nullptr;
  // Reading the target back needs its context current, and this can be called outside RenderFrame.
  m_windows.GetWindow()->MakeCurrent();
  return m_device->Target().ReadPixels();
}

bool RenderSystem::SaveScreenshot(const std::string& path) const {
  const std::shared_ptr<Texture> frame = CaptureFrame();
  if (!frame) {
    Log::Error("RenderSystem: no frame has been drawn, so no screenshot for '" + path + "'");
    return false;
  }
  return frame->SavePng(path);
}

void RenderSystem::WaitForGpu() const {
  if (m_device) Gl().Finish();
}

}  // namespace engine
