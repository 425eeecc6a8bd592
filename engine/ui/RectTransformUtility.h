#pragma once
// Screen points against UI rects. On a screen-space canvas a screen point is a line straight into the
// screen; on a world-space canvas it is the camera's ray, which the UI system asks its ray provider for.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
 public:
  // Where the point lands on the rect's plane, in the rect's local space. False when the rect is seen
  // edge-on, or it is on a world canvas and no camera can turn the point into a ray.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                 Vector2& localPoint);
  // Minimum edges inclusive, maximum edges exclusive.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint);
  // The axis-aligned box round the rect's corners in pixels (screen-space canvases; on a world canvas it
  // is the box in world x and y).
  static Rect ScreenRect(const RectTransform& rect);
};

}  // namespace engine
