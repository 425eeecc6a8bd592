#pragma once
// Something a UI draws: a coloured rectangle (image) or text, on the rect of its object. A graphic takes
// pointers when it is a raycast target — a fully transparent one still does — on a canvas with a graphic
// raycaster, while canvas groups above it block raycasts.
//
// Its drawn colour is its colour times its renderer colour (which buttons and toggles drive for their
// pressed and on/off looks), with alpha multiplied by the canvas groups above it.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class Canvas;
struct UiDrawItem;

class Graphic : public UiBehaviour {
 public:
  uint32_t UiRoles() const override { return c_uiRoleGraphic; }
  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool value) { m_raycastTarget = value; }

  const Color& RendererColor() const { return m_rendererColor; }
  void SetRendererColor(const Color& color) { m_rendererColor = color; }
  void SetRendererAlpha(float alpha) { m_rendererColor.a = alpha; }

  // The nearest enabled canvas on this object or above.
  Canvas* GetCanvas() const;
  // Alpha of the canvas groups above, multiplied.
  float GroupAlpha() const;
  Color DrawColor() const;
  // Whether the point (pixels from the bottom-left) lands inside this graphic's rect.
  bool ContainsScreenPoint(const Vector2& screenPoint) const;

  // Fills the kind-specific part of a draw item (image or text fields).
  virtual void DescribeForDrawing(UiDrawItem& item) const = 0;

  static void Describe(TypeBuilder<Graphic>& type);
 private:
  Color m_color = Color::White();
  Color m_rendererColor = Color::White();
  bool m_raycastTarget = true;
};

}  // namespace engine
