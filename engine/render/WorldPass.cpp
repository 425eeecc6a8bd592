/*
 * Draws one camera's view of the scene into its rectangle of the frame. Draw is the entry point:
 * it sets viewport and scissor, prepares the background, has Collect cull and sort the renderers
 * into two member lists, then draws opaque meshes, transparent items and debug lines in that
 * order. The steps share GL state, so blending, culling and depth writes have to be left as the
 * next step expects them. Uniforms common to the whole view are set once before the first mesh,
 * and DrawMesh adds those that differ per mesh.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/DebugLines.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GlApi.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Counts for each kind of light separately: up to four directional and four point lights reach the
// shader.
constexpr int c_maxLights = 4;

// The six planes of a view-projection's frustum, as (normal, distance) with the inside positive.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& m) {
  // In clip space a point is inside when x, y and z each lie between -w and w. Every plane is one
  // of those six tests written with matrix rows: x >= -w becomes (r3 + r0) dot point >= 0.
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  std::array<Vector4, 6> planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (Vector4& p : planes) {
    const float length = Vector3(p.x, p.y, p.z).Magnitude();
    // With a unit normal the fourth component is a distance in world units. A zero normal is left
    // alone, as it can't be scaled.
    if (length > 0.0f) p = p / length;
  }
  return planes;
}

// Rejects a box only when it lies wholly behind one plane, so a box near a frustum corner may pass
// though it can't be seen. Reach is how far the box extends along the plane's normal. For plane
// (1, 0, 0, 5) and centre x = -7 the distance is -2: extent 1 gives -1 and is rejected, extent 2
// gives 0 and is kept.
bool IsInside(const std::array<Vector4, 6>& planes, const Bounds& bounds) {
  for (const Vector4& p : planes) {
    const float reach = std::fabs(p.x) * bounds.extents.x + std::fabs(p.y) * bounds.extents.y +
                        std::fabs(p.z) * bounds.extents.z;
    const float distance = p.x * bounds.center.x + p.y * bounds.center.y + p.z * bounds.center.z + p.w;
    if (distance + reach < 0.0f) return false;
  }
  return true;
}

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

bool IsTransparent(const Material& material) { return material.Blend() != BlendMode::Opaque; }

constexpr float c_debugLineHalfWidth = 1.0f;  // pixels
constexpr float c_nearW = 1e-5f;

// Cuts the segment between two clip-space points to the part in front of the near plane (z >= -w);
// false when none of it is.
bool ClipToNearPlane(Vector4& a, Vector4& b) {
  // Both values are signed and change linearly along the segment, so their ratio gives the
  // crossing point: da = -1 and db = 3 cut at -1 / (-1 - 3) = 0.25 of the way from a to b. After
  // the first test at most one end is behind, so at most one cut runs.
  const float da = a.z + a.w, db = b.z + b.w;
  if (da < 0.0f && db < 0.0f) return false;
  if (da < 0.0f) a = a + (b - a) * (da / (da - db));
  if (db < 0.0f) b = b + (a - b) * (db / (db - da));
  // The caller divides by w, so ends with a zero, negative or tiny w are refused.
  return a.w > c_nearW && b.w > c_nearW;
}

// Multiplies by the columns and keeps w, which MultiplyPoint's plain Vector3 could not carry to
// the near-plane cut.
Vector4 ToClip(const Matrix4x4& m, const Vector3& p) {
  const Vector4 column0 = m.GetColumn(0), column1 = m.GetColumn(1), column2 = m.GetColumn(2), column3 = m.GetColumn(3);
  return column0 * p.x + column1 * p.y + column2 * p.z + column3;
}

}  // namespace

void WorldPass::Draw(const CameraView& view, const RenderSettings& settings, int frameWidth, int frameHeight,
                     RenderStats& stats) {
  // The viewport is given in fractions of the frame. Casting drops the fraction of a pixel: half
  // of a 1281 pixel frame is 640. Width and height stay at least 1, which also keeps the divisions
  // in DrawDebugLines valid.
  const int x = static_cast<int>(view.viewport.x * frameWidth);
  const int y = static_cast<int>(view.viewport.y * frameHeight);
  const int w = std::max(1, static_cast<int>(view.viewport.width * frameWidth));
  const int h = std::max(1, static_cast<int>(view.viewport.height * frameHeight));
  Gl().Viewport(x, y, w, h);
  Gl().Scissor(x, y, w, h);
  // Clearing ignores the viewport but obeys the scissor, so this keeps one camera's clear from
  // wiping the rest of the frame. It must come before ClearBackground.
  Gl().Enable(GL_SCISSOR_TEST);
  ClearBackground(view, settings);

  Collect(view, stats);
  Gl().Enable(GL_DEPTH_TEST);
  Gl().DepthFunc(GL_LEQUAL);
  Gl().Enable(GL_CULL_FACE);
  Gl().CullFace(GL_BACK);
  // Comes after the background, whose sprite batch may bind another program, and leaves the mesh
  // shader in use for the opaque loop below.
  SetFrameUniforms(view, settings);
  for (const Item& item : m_opaque) DrawMesh(static_cast<MeshRenderer&>(*item.renderer));
  for (const Item& item : m_transparent) {
    if (item.renderer->Kind() == RendererKind::Mesh) {
      // Particles drawn in between may have switched programs. The frame uniforms need no second
      // upload, because GL keeps uniform values with their program.
      m_device.MeshShader().Use();
      DrawMesh(static_cast<MeshRenderer&>(*item.renderer));
      ++stats.meshesDrawn;
    } else {
      DrawParticles(view, static_cast<ParticleSystem&>(*item.renderer), stats);
    }
  }
  stats.meshesDrawn += static_cast<int>(m_opaque.size());
  DrawDebugLines(view, w, h);
  // Transparent items and debug lines turn depth writes off, and a later depth clear would do
  // nothing while they are off.
  Gl().DepthMask(GL_TRUE);
  Gl().Disable(GL_BLEND);
  Gl().Disable(GL_CULL_FACE);
  Gl().Disable(GL_SCISSOR_TEST);
}

// Each line is a quad of constant width on the screen, built in normalised device coordinates after the
// near-plane cut, so the sprite batch draws it with an identity matrix.
void WorldPass::DrawDebugLines(const CameraView& view, int viewportWidth, int viewportHeight) {
  const DebugLines* lines = DebugLines::Find();
  if (!DebugLines::ShownInGameView() || !lines || lines->Lines().empty()) return;
  const Matrix4x4 viewProjection = view.ViewProjection();
  SpriteBatch& batch = m_device.Sprites();
  batch.SetMatrix(Matrix4x4::Identity());
  batch.SetAlphaClip(0.0f);
  Gl().Enable(GL_BLEND);
  Gl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  Gl().Disable(GL_CULL_FACE);
  Gl().DepthMask(GL_FALSE);
  const unsigned white = m_device.WhiteTexture();
  // Depth-tested lines go first and the others last, so the latter end up on top. Each group is
  // flushed before the depth state changes, since that state applies when the batch is drawn.
  for (const bool depthTest : {true, false}) {
    if (depthTest) {
      Gl().Enable(GL_DEPTH_TEST);
    } else {
      Gl().Disable(GL_DEPTH_TEST);
    }
    for (const DebugLine& line : lines->Lines()) {
      if (line.depthTest != depthTest) continue;
      Vector4 a = ToClip(viewProjection, line.start), b = ToClip(viewProjection, line.end);
      if (!ClipToNearPlane(a, b)) continue;
      // The divided z is kept, so depth-tested lines compare correctly with the meshes already
      // drawn.
      const Vector3 na(a.x / a.w, a.y / a.w, a.z / a.w), nb(b.x / b.w, b.y / b.w, b.z / b.w);
      // The direction in pixels, turned a quarter and scaled back to device units.
      const Vector2 pixels((nb.x - na.x) * viewportWidth, (nb.y - na.y) * viewportHeight);
      const float length = pixels.Magnitude();
      // Ends that fall on the same pixel position have no direction, so a fixed one avoids
      // dividing by zero.
      const Vector2 across = length > 0.0f ? Vector2(-pixels.y, pixels.x) / length : Vector2(0.0f, 1.0f);
      // Device coordinates span 2 units across the viewport, so one pixel is 2 / size. In a
      // viewport 1000 pixels wide a vertical line moves 0.002 to each side, making it 2 pixels
      // wide in total.
      const Vector3 offset(across.x * c_debugLineHalfWidth * 2.0f / viewportWidth,
                           across.y * c_debugLineHalfWidth * 2.0f / viewportHeight, 0.0f);
      const Color32 color = line.color;
      batch.AddQuad(white, {na - offset, {0, 0}, color}, {nb - offset, {1, 0}, color}, {nb + offset, {1, 1}, color},
                    {na + offset, {0, 1}, color});
    }
    batch.Flush();
  }
  Gl().Enable(GL_DEPTH_TEST);
}

void WorldPass::ClearBackground(const CameraView& view, const RenderSettings& settings) {
  // Clearing obeys the write masks, so both are opened first; otherwise old depth or stencil
  // values could survive.
  Gl().DepthMask(GL_TRUE);
  Gl().StencilMask(0xFF);
  switch (view.clear) {
    case CameraClear::Skybox: {
      const Material* sky = settings.skybox.get();
      if (sky && sky->Shader() == ShaderKind::Skybox) {
        // Colour is not cleared here because the sky's quads cover the whole viewport.
        Gl().Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        DrawSky(view, *sky);
        return;
      }
      // A sky material with some other shader gives a flat fill in its main colour; without a sky
      // the camera's background colour is used.
      const Color c = sky ? sky->GetColor() : view.background;
      Gl().ClearColor(c.r, c.g, c.b, 1.0f);
      Gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      return;
    }
    case CameraClear::SolidColor:
      Gl().ClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
      Gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      return;
    case CameraClear::DepthOnly:
      Gl().Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      return;
    case CameraClear::Nothing:
      return;
  }
}

void WorldPass::DrawSky(const CameraView& view, const Material& sky) {
  // A horizon colour alone does not make a gradient: the whole sky then takes that one colour. Any
  // colour the material lacks falls back to its main colour.
  const bool gradient = sky.HasColor("_SkyTopColor") || sky.HasColor("_SkyBottomColor");
  const Color top = sky.HasColor("_SkyTopColor") ? sky.GetColor("_SkyTopColor") : sky.GetColor();
  const Color horizon = sky.HasColor("_SkyHorizonColor") ? sky.GetColor("_SkyHorizonColor") : sky.GetColor();
  const Color bottom = sky.HasColor("_SkyBottomColor") ? sky.GetColor("_SkyBottomColor") : sky.GetColor();
  // The gradient changes slowly across the screen, so a coarse grid of vertex colours stands in for a
  // per-pixel sky at a fraction of the fill cost.
  constexpr int c_columns = 8, c_rows = 48;
  const Matrix4x4 inverse = view.ViewProjection().Inverse();
  auto colorAt = [&](float nx, float ny) -> Color32 {
    if (!gradient) return horizon;
    // Takes the grid point back to the far plane in world space; the height of the unit direction
    // from the camera to it picks the colour. Straight up (1) gives top and level (0) gives
    // horizon. Below the horizon the blend is four times as steep, so bottom is reached at -0.25.
    const Vector3 far = inverse.MultiplyPoint(Vector3(nx, ny, 1.0f));
    const float up = (far - view.position).Normalized().y;
    const Color c = up >= 0.0f ? Color::Lerp(horizon, top, std::pow(up, 0.6f))
                               : Color::Lerp(horizon, bottom, Mathf::Clamp01(-up * 4.0f));
    return Color(c.r, c.g, c.b, 1.0f);
  };
  SpriteBatch& batch = m_device.Sprites();
  batch.SetMatrix(Matrix4x4::Identity());
  batch.SetAlphaClip(0.0f);
  const unsigned white = m_device.WhiteTexture();
  for (int r = 0; r < c_rows; ++r) {
    const float y0 = -1.0f + 2.0f * r / c_rows, y1 = -1.0f + 2.0f * (r + 1) / c_rows;
    for (int c = 0; c < c_columns; ++c) {
      const float x0 = -1.0f + 2.0f * c / c_columns, x1 = -1.0f + 2.0f * (c + 1) / c_columns;
      batch.AddQuad(white, {{x0, y0, 0}, {0, 0}, colorAt(x0, y0)}, {{x0, y1, 0}, {0, 0}, colorAt(x0, y1)},
                    {{x1, y1, 0}, {0, 0}, colorAt(x1, y1)}, {{x1, y0, 0}, {0, 0}, colorAt(x1, y0)});
    }
  }
  // The quads sit at z = 0, inside the depth range, so writing their depth would hide meshes
  // farther away. The depth mask is opened again after the flush for the meshes that follow.
  Gl().Disable(GL_DEPTH_TEST);
  Gl().Disable(GL_BLEND);
  Gl().Disable(GL_CULL_FACE);
  Gl().DepthMask(GL_FALSE);
  batch.Flush();
  Gl().DepthMask(GL_TRUE);
}

// Rebuilds both lists for this camera. The cheap tests run first, so bounds are computed only for
// renderers that are enabled, on a layer in the camera's mask and have something to draw.
void WorldPass::Collect(const CameraView& view, RenderStats& stats) {
  m_opaque.clear();
  m_transparent.clear();
  const std::array<Vector4, 6> planes = FrustumPlanes(view.ViewProjection());
  for (Renderer* renderer : Renderer::All()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    if ((view.cullingMask & (1 << renderer->GetSceneObject().Layer())) == 0) continue;
    if (renderer->Kind() == RendererKind::Mesh && !static_cast<MeshRenderer*>(renderer)->GetMesh()) continue;
    if (renderer->Kind() == RendererKind::Particles &&
        static_cast<ParticleSystem*>(renderer)->ParticleCount() == 0) {
      continue;
    }
    const Bounds bounds = renderer->WorldBounds();
    if (!IsInside(planes, bounds)) {
      ++stats.meshesCulled;
      continue;
    }
    const Item item{renderer, Vector3::Distance(bounds.center, view.position)};
    // Particle systems count as transparent whatever their material's blend mode, so the opaque
    // loop in Draw can cast its items to MeshRenderer.
    if (renderer->Kind() == RendererKind::Particles || IsTransparent(*renderer->SharedMaterial())) {
      m_transparent.push_back(item);
    } else {
      m_opaque.push_back(item);
    }
  }
  // Near first saves shading hidden pixels; far first makes blending come out right.
  std::stable_sort(m_opaque.begin(), m_opaque.end(),
                   [](const Item& a, const Item& b) { return a.distance < b.distance; });
  // Sorting order outranks distance: order 0 at distance 3 is drawn before order 1 at distance 10,
  // while within one order distance 9 comes before 5. The sort is stable, so ties keep the order
  // of Renderer::All.
  std::stable_sort(m_transparent.begin(), m_transparent.end(), [](const Item& a, const Item& b) {
    if (a.renderer->SortingOrder() != b.renderer->SortingOrder()) {
      return a.renderer->SortingOrder() < b.renderer->SortingOrder();
    }
    return a.distance > b.distance;
  });
}

void WorldPass::SetFrameUniforms(const CameraView& view, const RenderSettings& settings) {
  ShaderProgram& shader = m_device.MeshShader();
  shader.Use();
  shader.Set("uView", view.view);
  shader.Set("uProjection", view.projection);
  // Texture unit 0, the one DrawMesh binds to.
  shader.Set("uMainTexture", 0);
  const AmbientColors ambient = settings.Ambient();
  shader.Set("uAmbientSky", Rgb(ambient.sky));
  shader.Set("uAmbientEquator", Rgb(ambient.equator));
  shader.Set("uAmbientGround", Rgb(ambient.ground));

  Vector3 directions[c_maxLights], directionalColors[c_maxLights];
  Vector3 positions[c_maxLights], pointColors[c_maxLights];
  float ranges[c_maxLights] = {};
  int directional = 0, points = 0;
  for (const Light* light : Light::All()) {
    if (!light->IsActiveAndEnabled()) continue;
    const Vector3 color = Rgb(light->GetColor()) * light->Intensity();
    // Lights are taken in the order of Light::All, not by distance or brightness, and those past
    // the limit of their kind are left out.
    if (light->Type() == LightType::Directional && directional < c_maxLights) {
      directions[directional] = light->GetTransform().Forward();
      directionalColors[directional++] = color;
    } else if (light->Type() == LightType::Point && points < c_maxLights) {
      positions[points] = light->GetTransform().Position();
      ranges[points] = light->Range();
      pointColors[points++] = color;
    }
  }
  shader.Set("uDirectionalCount", directional);
  shader.SetArray("uDirectionalDirection", directions, directional);
  shader.SetArray("uDirectionalColor", directionalColors, directional);
  shader.Set("uPointCount", points);
  shader.SetArray("uPointPosition", positions, points);
  shader.SetArray("uPointColor", pointColors, points);
  shader.SetArray("uPointRange", ranges, points);

  // Mode 0 stands for no fog, whatever mode the settings hold.
  shader.Set("uFogMode", settings.fog ? static_cast<int>(settings.fogMode) : 0);
  shader.Set("uFogColor", Rgb(settings.fogColor));
  shader.Set("uFogParameters", Vector3(settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity));
}

// Transparent and additive surfaces leave depth writes off so they don't hide one another, though
// the depth test still puts them behind opaque meshes.
void WorldPass::ApplyBlend(const Material& material) {
  switch (material.Blend()) {
    case BlendMode::Opaque:
      Gl().Disable(GL_BLEND);
      Gl().DepthMask(GL_TRUE);
      return;
    case BlendMode::Transparent:
      Gl().Enable(GL_BLEND);
      // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
      // 0.75, where the colour factors would give 0.5.
      Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      Gl().DepthMask(GL_FALSE);
      return;
    case BlendMode::Additive:
      Gl().Enable(GL_BLEND);
      // Adds colour weighted by source alpha and leaves the target's alpha unchanged.
      Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      Gl().DepthMask(GL_FALSE);
      return;
  }
}

// Needs the mesh shader in use with the frame uniforms already set.
void WorldPass::DrawMesh(MeshRenderer& renderer) {
  const Material& material = *renderer.SharedMaterial();
  const GpuMesh& gpu = m_device.Cache().Get(renderer.GetMesh());
  ShaderProgram& shader = m_device.MeshShader();
  const Matrix4x4 model = renderer.GetTransform().LocalToWorldMatrix();
  shader.Set("uModel", model);
  // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2, 1, 1),
  // normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched surface direction
  // (2, -1, 0).
  shader.SetMatrix3("uNormalMatrix", model.Inverse().Transpose());
  shader.Set("uColor", material.GetColor());
  shader.Set("uLit", material.Shader() == ShaderKind::Lit ? 1 : 0);
  Gl().ActiveTexture(GL_TEXTURE0);
  Gl().BindTexture(GL_TEXTURE_2D, material.MainTexture() ? m_device.Cache().Get(material.MainTexture())
                                                      : m_device.WhiteTexture());
  ApplyBlend(material);
  // A mirroring scale turns the winding inside out.
  Gl().FrontFace(model.Determinant() < 0.0f ? GL_CCW : GL_CW);
  Gl().BindVertexArray(gpu.vertexArray);
  Gl().DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  // Unbinding keeps later index buffer bindings from changing this mesh's vertex array.
  Gl().BindVertexArray(0);
}

void WorldPass::DrawParticles(const CameraView& view, ParticleSystem& system, RenderStats& stats) {
  const Material& material = *system.SharedMaterial();
  const unsigned texture = material.MainTexture() ? m_device.Cache().Get(material.MainTexture())
                                                  : m_device.WhiteTexture();
  SpriteBatch& batch = m_device.Sprites();
  batch.SetMatrix(view.ViewProjection());
  batch.SetAlphaClip(0.0f);
  ApplyBlend(material);
  // Quads must show whichever way they wind. Culling is turned on again at the end for transparent
  // meshes that come after this system.
  Gl().Disable(GL_CULL_FACE);
  const Color tint = material.GetColor();
  for (const Particle& p : system.Particles()) {
    const Vector3 centre = system.WorldPosition(p);
    const float half = system.CurrentSize(p) * 0.5f;
    // Spanning each quad with the camera's right and up vectors turns it to face the view; size 2
    // puts the corners 1 unit from the centre along each.
    const Vector3 right = view.right * half, up = view.up * half;
    const Color32 color = system.CurrentColor(p) * tint;
    batch.AddQuad(texture, {centre - right - up, {0, 0}, color}, {centre + right - up, {1, 0}, color},
                  {centre + right + up, {1, 1}, color}, {centre - right + up, {0, 1}, color});
  }
  // Flushed per system, because the next item may need another blend mode and has to be blended
  // over this one.
  batch.Flush();
  stats.particles += system.ParticleCount();
  Gl().Enable(GL_CULL_FACE);
}

}  // namespace engine
