/*
 * Works out the ambient light and fog that a frame is drawn with from the scene's stored
 * environment values. The gradient sky made in the constructor also feeds the ambient light, since
 * Skybox mode reads back the same named colours that the sky builder writes. Ambient and
 * FogVisibility read the fields on each call and store nothing, so a changed setting shows in the
 * next result.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace engine {

RenderSettings::RenderSettings(Engine& engine)
    : EngineService(engine),
      skybox(MakeGradientSkybox(Color(0.32f, 0.5f, 0.78f), Color(0.75f, 0.82f, 0.9f), Color(0.36f, 0.34f, 0.32f))) {}

RenderSettings& RenderSettings::Current() { return Engine::Current().GetService<RenderSettings>(); }

std::shared_ptr<Material> RenderSettings::MakeGradientSkybox(const Color& top, const Color& horizon,
                                                             const Color& bottom) {
  auto sky = std::make_shared<Material>(ShaderKind::Skybox, "Gradient Sky");
  // The plain colour is the horizon's; Ambient falls back to the plain colour for a named sky
  // colour that a material lacks.
  sky->SetColor(horizon);
  sky->SetColor("_SkyTopColor", top);
  sky->SetColor("_SkyHorizonColor", horizon);
  sky->SetColor("_SkyBottomColor", bottom);
  return sky;
}

AmbientColors RenderSettings::Ambient() const {
  switch (ambientMode) {
    case AmbientMode::Flat:
      return {ambientSkyColor, ambientSkyColor, ambientSkyColor};
    case AmbientMode::Trilight:
    case AmbientMode::Custom:
      return {ambientSkyColor, ambientEquatorColor, ambientGroundColor};
    case AmbientMode::Skybox:
      break;
  }
  AmbientColors colors{ambientSkyColor, ambientEquatorColor, ambientGroundColor};
  if (skybox) {
    const Color main = skybox->GetColor();
    colors.sky = skybox->HasColor("_SkyTopColor") ? skybox->GetColor("_SkyTopColor") : main;
    colors.equator = skybox->HasColor("_SkyHorizonColor") ? skybox->GetColor("_SkyHorizonColor") : main;
    colors.ground = skybox->HasColor("_SkyBottomColor") ? skybox->GetColor("_SkyBottomColor") : main;
  }
  // Half the sky's display colours: lit from one hemisphere, a surface gets about that share, and the
  // full value would wash out every lit surface in this gamma-space renderer.
  const float scale = 0.5f * ambientIntensity;
  colors.sky = colors.sky * scale;
  colors.equator = colors.equator * scale;
  colors.ground = colors.ground * scale;
  // Whatever the scaling did to alpha, the three results leave here opaque.
  colors.sky.a = colors.equator.a = colors.ground.a = 1.0f;
  return colors;
}

float RenderSettings::FogVisibility(float distance) const {
  if (!fog) return 1.0f;
  switch (fogMode) {
    case FogMode::Linear: {
      const float span = fogEndDistance - fogStartDistance;
      // An end at or before the start would divide by zero or turn the ramp around, so the fog
      // becomes a hard edge at the end distance.
      if (span <= 0.0f) return distance < fogEndDistance ? 1.0f : 0.0f;
      // With start 0 and end 300, a surface at 75 gives 225 / 300 = 0.75.
      return Mathf::Clamp01((fogEndDistance - distance) / span);
    }
    case FogMode::Exponential:
      return Mathf::Clamp01(std::exp(-fogDensity * distance));
    case FogMode::ExponentialSquared: {
      // With density 0.01, distance 100 gives d = 1 and about 0.37 visible; distance 200 gives d =
      // 2 and about 0.02.
      const float d = fogDensity * distance;
      return Mathf::Clamp01(std::exp(-d * d));
    }
  }
  return 1.0f;
}

}  // namespace engine
