#pragma once
// Draws the UI's draw list: world-space canvases with each camera that sees their layer, then the
// screen-space canvases over everything, each canvas in the list's order (sort order, then hierarchy).
//
// Masks use the stencil buffer: a mask's shape raises the stencil by one where it lies, its children draw
// only where the stencil equals their mask depth, and the shape lowers it again after them. A hole raises
// the stencil under itself just for the drawing of the graphic it cuts, so that graphic is left out there.
// Rect masks clip screen-space items with the scissor.
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Engine;
class RenderDevice;

class UiPass {
 public:
  explicit UiPass(RenderDevice& device) : m_device(device) {}

  // Reads the engine's draw list for this frame (nothing when the engine has no UI).
  void BeginFrame(Engine& engine);
  void DrawWorldCanvases(const CameraView& view, int frameWidth, int frameHeight, RenderStats& stats);
  void DrawOverlayCanvases(int frameWidth, int frameHeight, RenderStats& stats);

 private:
  enum class StencilWrite { Keep, Raise, Lower };
  struct Target {
    Matrix4x4 matrix;
    int width = 0;
    int height = 0;
    bool worldSpace = false;
  };

  void DrawItems(const std::vector<int>& indices, const Target& target, RenderStats& stats);
  void DrawVisible(const UiDrawItem& item, const Target& target);
  void DrawShape(const UiDrawItem& item, float alphaClip);
  void Submit(const std::vector<UiTriangles>& triangles);
  void PushMask(int index, int level);
  void PopMask(int index, int level);
  void SetStencil(int reference, StencilWrite write);
  void SetScissor(const UiDrawItem& item, const Target& target);
  float PixelsPerUnit(const UiDrawItem& item, const Target& target) const;

  RenderDevice& m_device;
  std::vector<UiDrawItem> m_items;
  std::vector<std::vector<int>> m_holesOf;  // per item: the holes that cut it
  std::vector<UiTriangles> m_scratch;
  // The GL state last set, so unchanged items keep batching.
  int m_stencilReference = -1;
  StencilWrite m_stencilWrite = StencilWrite::Keep;
  bool m_scissorOn = false;
  int m_scissor[4] = {};
};

}  // namespace engine
