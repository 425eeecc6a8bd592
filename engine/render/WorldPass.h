#pragma once
// Draws what one camera sees of the world: its background (clear colour or sky), opaque meshes front to
// back, then transparent meshes and particle systems far to near, with the scene's lights, ambient light
// and fog; last the engine's debug lines.
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Material;
class MeshRenderer;
class ParticleSystem;
class RenderDevice;
class RenderSettings;
class Renderer;

class WorldPass {
 public:
  explicit WorldPass(RenderDevice& device) : m_device(device) {}

  // Draws into the bound frame target of the given size.
  void Draw(const CameraView& view, const RenderSettings& settings, int frameWidth, int frameHeight,
            RenderStats& stats);

 private:
  struct Item {
    Renderer* renderer;
    float distance;  // camera to bounds centre
  };

  void ClearBackground(const CameraView& view, const RenderSettings& settings);
  void DrawSky(const CameraView& view, const Material& sky);
  void Collect(const CameraView& view, RenderStats& stats);
  void SetFrameUniforms(const CameraView& view, const RenderSettings& settings);
  void DrawMesh(MeshRenderer& renderer);
  void DrawParticles(const CameraView& view, ParticleSystem& system, RenderStats& stats);
  void DrawDebugLines(const CameraView& view, int viewportWidth, int viewportHeight);
  static void ApplyBlend(const Material& material);

  RenderDevice& m_device;
  std::vector<Item> m_opaque;
  std::vector<Item> m_transparent;
};

}  // namespace engine
