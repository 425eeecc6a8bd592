/*
 * Drives a bar slider toward a target and styles the images around it. Set, inline in the header,
 * stores the clamped target in value and can call JumpTo; Update then moves the slider part of the
 * way there on each frame. ApplyAppearance is separate from that motion and touches the images and
 * the outline rect, never the slider. The part references may be empty, and each step skips a part
 * that is not set.
 */
#include "_Game/Scripts/Progression.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Asks for the update callback, on which the easing in Update depends.
Progression::Progression() { SetFrameCallbacks(engine::c_callbackUpdate); }

void Progression::Describe(engine::TypeBuilder<Progression>& type) {
  type.Name("Progression");
  type.Field("slider", &Progression::slider).Serialized();
  type.Field("self", &Progression::self).Serialized();
  type.Field("outlineRT", &Progression::outlineRT).Serialized();
  type.Field("outlineImage", &Progression::outlineImage).Serialized();
  type.Field("backgroundImage", &Progression::backgroundImage).Serialized();
  type.Field("fillImage", &Progression::fillImage).Serialized();
  type.Field("text", &Progression::text).Serialized();
  type.Field("autoAppearance", &Progression::autoAppearance).Serialized();
  type.Field("backgroundColor", &Progression::backgroundColor).Serialized();
  type.Field("fillColor", &Progression::fillColor).Serialized();
  type.Field("roundness", &Progression::roundness).Serialized();
  type.Field("outlineColor", &Progression::outlineColor).Serialized();
  type.Field("outlineWidth", &Progression::outlineWidth).Serialized();
  type.Field("speed", &Progression::speed).Serialized();
  type.Field("value", &Progression::value).Serialized();
  type.Method("ApplyAppearance", &Progression::ApplyAppearance);
}

void Progression::JumpTo(float target) {
  if (engine::Slider* bar = slider.Get()) bar->SetValue(target);
}

void Progression::Update() {
  engine::Slider* bar = slider.Get();
  if (!bar) return;
  // Covers the fraction delta time times speed of the remaining gap, so the bar slows as it gets
  // closer: at speed 1 and a 0.02 s frame, a bar at 0.5 with target 1.0 goes to 0.51.
  bar->SetValue(engine::Mathf::Lerp(bar->Value(), value, engine::Time::DeltaTime() * speed));
}

void Progression::ApplyAppearance() {
  if (!autoAppearance) return;
  if (engine::Image* fill = fillImage.Get()) {
    fill->SetColor(fillColor);
    fill->SetPixelsPerUnitMultiplier(roundness);
  }
  if (engine::Image* background = backgroundImage.Get()) {
    background->SetColor(backgroundColor);
    background->SetPixelsPerUnitMultiplier(roundness);
  }
  if (outlineWidth < 0.0f) {
    outlineWidth = 0.0f;
    return;
  }
  if (engine::Image* outline = outlineImage.Get()) {
    outline->SetColor(outlineColor);
    // The outline gets three quarters of the multiplier the other images use, for example 3 when
    // roundness is 4.
    outline->SetPixelsPerUnitMultiplier(roundness * 0.75f);
  }
  if (engine::RectTransform* rect = outlineRT.Get()) {
    // Opposite signs push the edges outward evenly: a width of 3 gives offsets of 3 and -3 on both
    // axes.
    rect->SetOffsetMax({outlineWidth, outlineWidth});
    rect->SetOffsetMin({-outlineWidth, -outlineWidth});
  }
}
