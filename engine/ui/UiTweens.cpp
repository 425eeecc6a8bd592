/*
 * Builds tweens that animate UI components through their own getters and setters. Each method
 * hands Tweens::To a getter, a setter, the end value, the duration and the component as target.
 * The lambdas hold a plain pointer that owns nothing, so that last argument is what ties the tween
 * to the component's lifetime. Snapping rounds only what is written, in the setter; the end value
 * is passed on as given.
 */
#include "engine/ui/UiTweens.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Halves round away from zero: with snapping, 2.5 gives 3 and -2.5 gives -3; without it the value
// passes unchanged.
float Snap(float v, bool snapping) { return snapping ? std::round(v) : v; }

}  // namespace

Tween UiTweens::AnchorPos(RectTransform& rect, const Vector2& end, float duration, bool snapping) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->AnchoredPosition(); },
                    [r, snapping](Vector2 v) { r->SetAnchoredPosition(Vector2(Snap(v.x, snapping), Snap(v.y, snapping))); },
                    end, duration, r);
}

// The setter reads y afresh at every step, so an AnchorPosY tween or other code can move y
// meanwhile without being overwritten.
Tween UiTweens::AnchorPosX(RectTransform& rect, float end, float duration, bool snapping) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->AnchoredPosition().x; },
                    [r, snapping](float x) { r->SetAnchoredPosition(Vector2(Snap(x, snapping), r->AnchoredPosition().y)); },
                    end, duration, r);
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float end, float duration, bool snapping) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->AnchoredPosition().y; },
                    [r, snapping](float y) { r->SetAnchoredPosition(Vector2(r->AnchoredPosition().x, Snap(y, snapping))); },
                    end, duration, r);
}

Tween UiTweens::SizeDelta(RectTransform& rect, const Vector2& end, float duration, bool snapping) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->SizeDelta(); },
                    [r, snapping](Vector2 v) { r->SetSizeDelta(Vector2(Snap(v.x, snapping), Snap(v.y, snapping))); },
                    end, duration, r);
}

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* g = &group;
  return Tweens::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration, g);
}

Tween UiTweens::ColorTo(Graphic& graphic, const Color& end, float duration) {
  Graphic* g = &graphic;
  return Tweens::To([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, duration, g);
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;
  return Tweens::To([g] { return g->GetColor().a; },
                    [g](float a) {
                      // The colour is read again at each step and only its alpha replaced, so red,
                      // green and blue changes made during the fade survive.
                      Color c = g->GetColor();
                      c.a = a;
                      g->SetColor(c);
                    },
                    endAlpha, duration, g);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
  Image* i = &image;
  return Tweens::To([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end, duration, i);
}

}  // namespace engine
