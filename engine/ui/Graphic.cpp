/*
 * Answers a graphic's questions about its surroundings: its canvas, its final colour and whether a
 * point hits it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Canvas* Graphic::GetCanvas() const { return Canvas::FindFor(GetSceneObject()); }

float Graphic::GroupAlpha() const { return CanvasGroup::CombinedAlpha(GetSceneObject()); }

Color Graphic::DrawColor() const {
  Color c = m_color * m_rendererColor;
  // Groups fade alpha only: a combined colour alpha of 0.5 under a group alpha of 0.5 draws at
  // 0.25.
  c.a *= GroupAlpha();
  return c;
}

bool Graphic::ContainsScreenPoint(const Vector2& screenPoint) const {
  return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint);
}

}  // namespace engine
