#pragma once
// The active scene's environment lighting: skybox, ambient light, reflections and fog, as the engines'
// render settings hold them. One set per engine, read by the render system each frame; presets write it.
// Values start as a new scene's: a gradient sky, ambient from the sky, fog off.
#include <memory>

#include "engine/core/EngineService.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
class Texture;

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class ReflectionMode { Skybox = 0, Custom = 1 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The ambient light that reaches surfaces facing up, sideways and down.
struct AmbientColors {
  Color sky;
  Color equator;
  Color ground;
};

class RenderSettings : public EngineService {
 public:
  explicit RenderSettings(Engine& engine);

  // The running engine's settings (created on first use).
  static RenderSettings& Current();

  // The background of cameras that clear to the skybox; none leaves the camera's background colour.
  std::shared_ptr<Material> skybox;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  float ambientIntensity = 1.0f;  // applies in Skybox mode only
  ReflectionMode defaultReflectionMode = ReflectionMode::Skybox;
  // Kept for presets; surfaces here have no reflections, so it is never sampled.
  std::shared_ptr<Texture> customReflection;
  int defaultReflectionResolution = 128;
  float reflectionIntensity = 1.0f;
  int reflectionBounces = 1;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  float fogDensity = 0.01f;

  // The ambient light as drawn: Skybox mode takes half the sky's gradient colours (or of the three colours
  // without a skybox) times the intensity; Trilight and Custom the three colours; Flat the sky colour everywhere.
  AmbientColors Ambient() const;
  // How much of a surface at this distance from the camera shows through the fog: 1 without fog.
  float FogVisibility(float distance) const;

  // A vertical gradient sky material (top, horizon, bottom), as a new scene has.
  static std::shared_ptr<Material> MakeGradientSkybox(const Color& top, const Color& horizon, const Color& bottom);
};

}  // namespace engine
