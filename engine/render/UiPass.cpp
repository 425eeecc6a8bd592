/*
 * Takes over the UI draw list once per frame, then draws it in two passes, which differ in the
 * items they pick, the matrix and the depth test. BeginFrame must run first, since both passes
 * index the list and the hole table it fills. DrawItems walks the picked items in list order with
 * a stack of open masks, and sets scissor and stencil before an item's triangles go to the shared
 * sprite batch. SetStencil and SetScissor flush that batch before they change GL state, so queued
 * triangles are drawn under the state they were queued with.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GlApi.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float c_maskAlphaClip = 0.01f;  // a mask keeps whatever its graphic covers at all
constexpr float c_holeAlphaClip = 0.5f;   // a hole's soft rim cuts halfway

}  // namespace

// Both lists are cleared before the early return, so without a UiSystem the passes find nothing to
// draw. The hole table turns holeIn round: if items 4 and 5 have holeIn 2, m_holesOf[2] becomes
// {4, 5}. A hole whose target lies outside the list cuts nothing.
void UiPass::BeginFrame(Engine& engine) {
  m_items.clear();
  m_holesOf.clear();
  const UiSystem* ui = engine.FindService<UiSystem>();
  if (!ui) return;
  m_items = ui->DrawList();
  m_holesOf.resize(m_items.size());
  for (size_t i = 0; i < m_items.size(); ++i) {
    const UiDrawItem& item = m_items[i];
    if (item.isHole && item.holeIn >= 0 && item.holeIn < static_cast<int>(m_items.size())) {
      m_holesOf[item.holeIn].push_back(static_cast<int>(i));
    }
  }
}

void UiPass::DrawWorldCanvases(const CameraView& view, int frameWidth, int frameHeight, RenderStats& stats) {
  std::vector<int> indices;
  for (size_t i = 0; i < m_items.size(); ++i) {
    const UiDrawItem& item = m_items[i];
    if (item.worldSpace && (view.cullingMask & (1 << item.graphic->GetSceneObject().Layer()))) {
      indices.push_back(static_cast<int>(i));
    }
  }
  if (indices.empty()) return;
  Target target{view.ViewProjection(), frameWidth, frameHeight, true};
  const int x = static_cast<int>(view.viewport.x * frameWidth), y = static_cast<int>(view.viewport.y * frameHeight);
  Gl().Viewport(x, y, std::max(1, static_cast<int>(view.viewport.width * frameWidth)),
             std::max(1, static_cast<int>(view.viewport.height * frameHeight)));
  // Behind the world's geometry where it is nearer; never hiding what comes after.
  Gl().Enable(GL_DEPTH_TEST);
  Gl().DepthFunc(GL_LEQUAL);
  Gl().DepthMask(GL_FALSE);
  DrawItems(indices, target, stats);
  Gl().Disable(GL_DEPTH_TEST);
  // Depth writes must come back on, because glClear obeys this mask and a later depth clear would
  // do nothing.
  Gl().DepthMask(GL_TRUE);
  Gl().Viewport(0, 0, frameWidth, frameHeight);
}

void UiPass::DrawOverlayCanvases(int frameWidth, int frameHeight, RenderStats& stats) {
  std::vector<int> indices;
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (!m_items[i].worldSpace) indices.push_back(static_cast<int>(i));
  }
  if (indices.empty()) return;
  Target target{Matrix4x4::Ortho(0, static_cast<float>(frameWidth), 0, static_cast<float>(frameHeight), -1e5f, 1e5f),
                frameWidth, frameHeight, false};
  Gl().Viewport(0, 0, frameWidth, frameHeight);
  Gl().Disable(GL_DEPTH_TEST);
  DrawItems(indices, target, stats);
}

void UiPass::DrawItems(const std::vector<int>& indices, const Target& target, RenderStats& stats) {
  SpriteBatch& batch = m_device.Sprites();
  batch.SetMatrix(target.matrix);
  batch.SetAlphaClip(0.0f);
  Gl().Disable(GL_CULL_FACE);
  Gl().Enable(GL_BLEND);
  // Alpha takes the source at full weight so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
  // 0.5 = 0.75, where the colour factors would give 0.5.
  Gl().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Gl().Enable(GL_STENCIL_TEST);
  Gl().StencilMask(0xFF);
  // Levels start at 0, so -1 matches none and the first SetStencil has to send its state to GL.
  m_stencilReference = -1;
  m_scissorOn = false;
  Gl().Disable(GL_SCISSOR_TEST);

  std::vector<int> masks;  // open masks, outermost first
  int currentBatch = -1;
  // Lowers masks from the innermost outwards until `depth` are left. The index is popped first, so
  // the stack size is then the level the mask was raised at: with two open, the inner one is
  // lowered from 2 to 1.
  auto closeMasks = [&](size_t depth) {
    while (masks.size() > depth) {
      const int index = masks.back();
      masks.pop_back();
      // Under the scissor it was raised with, so no part of it stays raised.
      SetScissor(m_items[index], target);
      PopMask(index, static_cast<int>(masks.size()));
    }
  };
  for (const int index : indices) {
    const UiDrawItem& item = m_items[index];
    if (item.batch != currentBatch) {
      closeMasks(0);
      // Triangles still queued depend on the stencil values that the clear below wipes.
      batch.Flush();
      // Each canvas starts from a clear stencil (the frame's may hold an earlier canvas's masks).
      Gl().Disable(GL_SCISSOR_TEST);
      // glClear is limited by the scissor, hence the disable. The flag must follow, or SetScissor
      // would skip an item whose box equals the old one.
      m_scissorOn = false;
      Gl().Clear(GL_STENCIL_BUFFER_BIT);
      currentBatch = item.batch;
    }
    // With three masks open, an item of depth 1 closes two of them.
    closeMasks(static_cast<size_t>(std::max(0, item.maskDepth)));
    if (item.isHole) continue;
    const int level = static_cast<int>(masks.size());
    SetScissor(item, target);
    const std::vector<int>& holes = m_holesOf[index];
    // Pixels under a hole go from level to level + 1, so the graphic, drawn where the stencil
    // equals level, leaves them out. Where two holes overlap, the second fails the equal test, so
    // a pixel is raised once and later lowered once.
    for (const int hole : holes) {
      SetStencil(level, StencilWrite::Raise);
      DrawShape(m_items[hole], c_holeAlphaClip);
    }
    if (!item.isMask || item.showMaskGraphic) {
      SetStencil(level, StencilWrite::Keep);
      DrawVisible(item, target);
      ++stats.uiGraphics;
    }
    for (const int hole : holes) {
      SetStencil(level + 1, StencilWrite::Lower);
      DrawShape(m_items[hole], c_holeAlphaClip);
    }
    // Raised only after the mask's own graphic, which is thus tested at the enclosing level while
    // its children are tested at level + 1.
    if (item.isMask) {
      PushMask(index, level);
      masks.push_back(index);
    }
  }
  closeMasks(0);
  batch.Flush();
  Gl().Disable(GL_STENCIL_TEST);
  Gl().Disable(GL_SCISSOR_TEST);
  // Closing a mask ends with colour writes off, which would hide whatever is drawn next.
  Gl().ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void UiPass::SetStencil(int reference, StencilWrite write) {
  if (reference == m_stencilReference && write == m_stencilWrite) return;
  m_device.Sprites().Flush();
  m_stencilReference = reference;
  m_stencilWrite = write;
  Gl().StencilFunc(GL_EQUAL, reference, 0xFF);
  const GLenum pass = write == StencilWrite::Raise ? GL_INCR : (write == StencilWrite::Lower ? GL_DECR : GL_KEEP);
  // The middle GL_KEEP is for fragments failing the depth test: a mask part behind world geometry
  // is not raised, and not lowered later either, as depth is not written in between.
  Gl().StencilOp(GL_KEEP, GL_KEEP, pass);
  // Shapes written to the stencil are not seen.
  const GLboolean color = write == StencilWrite::Keep ? GL_TRUE : GL_FALSE;
  Gl().ColorMask(color, color, color, color);
}

void UiPass::SetScissor(const UiDrawItem& item, const Target& target) {
  const bool on = item.hasClipRect && !target.worldSpace;
  int box[4] = {};
  if (on) {
    const int x0 = std::max(0, static_cast<int>(std::floor(item.clipRect.XMin())));
    const int y0 = std::max(0, static_cast<int>(std::floor(item.clipRect.YMin())));
    const int x1 = std::min(target.width, static_cast<int>(std::ceil(item.clipRect.XMax())));
    const int y1 = std::min(target.height, static_cast<int>(std::ceil(item.clipRect.YMax())));
    box[0] = x0;
    box[1] = y0;
    // Edges grow outwards to whole pixels: 10.3 to 20.2 gives x 10 and width 11. A rect wholly off
    // the target would give a negative size, which glScissor rejects; zero draws nothing.
    box[2] = std::max(0, x1 - x0);
    box[3] = std::max(0, y1 - y0);
  }
  if (on == m_scissorOn && (!on || std::equal(box, box + 4, m_scissor))) return;
  m_device.Sprites().Flush();
  m_scissorOn = on;
  std::copy(box, box + 4, m_scissor);
  if (on) {
    Gl().Enable(GL_SCISSOR_TEST);
    Gl().Scissor(box[0], box[1], box[2], box[3]);
  } else {
    Gl().Disable(GL_SCISSOR_TEST);
  }
}

void UiPass::PushMask(int index, int level) {
  SetStencil(level, StencilWrite::Raise);
  DrawShape(m_items[index], c_maskAlphaClip);
}

void UiPass::PopMask(int index, int level) {
  SetStencil(level + 1, StencilWrite::Lower);
  DrawShape(m_items[index], c_maskAlphaClip);
}

void UiPass::DrawShape(const UiDrawItem& item, float alphaClip) {
  SpriteBatch& batch = m_device.Sprites();
  batch.SetAlphaClip(alphaClip);
  m_scratch.clear();
  if (item.kind == UiDrawItem::Kind::Image) {
    // A shape counts wherever its sprite has ink, whatever the graphic's own alpha.
    UiDrawItem opaque = item;
    opaque.color.a = 1.0f;
    UiGeometry::BuildImage(opaque, item.sprite.empty() ? nullptr : SpriteLibrary::Find(item.sprite), m_scratch);
  } else {
    UiGeometry::BuildRect(item, m_scratch);
  }
  Submit(m_scratch);
  // DrawVisible sets no clip of its own and relies on finding zero here.
  batch.SetAlphaClip(0.0f);
}

void UiPass::DrawVisible(const UiDrawItem& item, const Target& target) {
  if (item.color.a <= 0.0f) return;
  m_scratch.clear();
  if (item.kind == UiDrawItem::Kind::Image) {
    UiGeometry::BuildImage(item, item.sprite.empty() ? nullptr : SpriteLibrary::Find(item.sprite), m_scratch);
  } else {
    UiGeometry::BuildText(item, PixelsPerUnit(item, target), m_scratch);
  }
  Submit(m_scratch);
}

void UiPass::Submit(const std::vector<UiTriangles>& triangles) {
  SpriteBatch& batch = m_device.Sprites();
  for (const UiTriangles& run : triangles) {
    const unsigned texture = run.texture ? m_device.Cache().Get(run.texture) : m_device.WhiteTexture();
    for (size_t i = 0; i + 2 < run.vertices.size(); i += 3) {
      batch.AddTriangle(texture, run.vertices[i], run.vertices[i + 1], run.vertices[i + 2]);
    }
  }
}

// Gives the text scale from the on-screen length of the rect's lower edge: 100 units wide with
// corners 200 pixels apart on an overlay gives 2.
float UiPass::PixelsPerUnit(const UiDrawItem& item, const Target& target) const {
  const float width = UiGeometry::LocalSize(item).x;
  if (width <= 0.0f) return 1.0f;
  if (!target.worldSpace) return Vector3::Distance(item.worldCorners[0], item.worldCorners[3]) / width;
  // How far apart the rect's lower corners land on the screen.
  const Vector4 a = target.matrix * Vector4(item.worldCorners[0], 1.0f);
  const Vector4 b = target.matrix * Vector4(item.worldCorners[3], 1.0f);
  // A corner at or behind the camera plane has no usable projection, as the division by w would
  // blow up or mirror it.
  if (a.w <= 1e-4f || b.w <= 1e-4f) return 1.0f;
  const float dx = (b.x / b.w - a.x / a.w) * 0.5f * target.width;
  const float dy = (b.y / b.w - a.y / a.w) * 0.5f * target.height;
  return std::clamp(std::sqrt(dx * dx + dy * dy) / width, 0.05f, 8.0f);
}

}  // namespace engine
