#pragma once
// Tween shortcuts for UI properties, over the tweening library: each tween targets the component it
// changes, so it dies with it and Tweens::Kill(&component) finds it. Like every tween, the start value is
// read when the tween starts, and it runs on the game clock unless told otherwise.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  // Anchored position; with snapping, every step lands on whole units.
  static Tween AnchorPos(RectTransform& rect, const Vector2& end, float duration, bool snapping = false);
  static Tween AnchorPosX(RectTransform& rect, float end, float duration, bool snapping = false);
  static Tween AnchorPosY(RectTransform& rect, float end, float duration, bool snapping = false);
  static Tween SizeDelta(RectTransform& rect, const Vector2& end, float duration, bool snapping = false);
  // Canvas-group alpha.
  static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
  // A graphic's colour, or its alpha alone.
  static Tween ColorTo(Graphic& graphic, const Color& end, float duration);
  static Tween Fade(Graphic& graphic, float endAlpha, float duration);
  // An image's fill amount (kept within 0 and 1).
  static Tween FillAmount(Image& image, float end, float duration);
};

}  // namespace engine
