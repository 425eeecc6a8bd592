/*
 * Turns the settings and the screen into one factor and writes it to the canvas on the same
 * object. Apply checks that the scaler is active and its canvas a root, then hands over to
 * ApplyToRoot, which callers that already know this use directly. A new factor makes the canvas
 * fit its rect to the screen again, so it is set only when it differs.
 */
#include "engine/ui/CanvasScaler.h"

#include <bit>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  m_matchWidthOrHeight = Mathf::Clamp01(match);
  Apply();
}

Canvas* CanvasScaler::OwnCanvas() const { return GetComponent<Canvas>(); }

uint32_t CanvasScaler::ScreenDpiBits() { return std::bit_cast<uint32_t>(Screen::Dpi()); }

float CanvasScaler::ComputeScaleFactor() const { return ComputeScaleFactor(Screen::Width(), Screen::Height()); }

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
  switch (m_scaleMode) {
    case ScaleMode::ConstantPixelSize:
      return m_scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      // The negated test also catches NaN, besides the zero and negative sizes that would give
      // infinite or negative ratios.
      if (!(m_referenceResolution.x > 0.0f) || !(m_referenceResolution.y > 0.0f)) return 1.0f;
      const float widthRatio = static_cast<float>(screenWidth) / m_referenceResolution.x;
      const float heightRatio = static_cast<float>(screenHeight) / m_referenceResolution.y;
      switch (m_screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: return BlendedRatio(widthRatio, heightRatio);
        // A 1600x900 screen against 800x600 has ratios 2 and 1.5. Expand takes 1.5, so the whole
        // reference area fits; Shrink takes 2, so the canvas is never larger than the reference.
        case ScreenMatchMode::Expand: return Mathf::Min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink: return Mathf::Max(widthRatio, heightRatio);
      }
      return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
      const float dpi = Screen::Dpi() > 0.0f ? Screen::Dpi() : m_fallbackScreenDpi;
      float unitsPerInch = 72.0f;
      switch (m_physicalUnit) {
        case PhysicalUnit::Centimeters: unitsPerInch = 2.54f; break;
        case PhysicalUnit::Millimeters: unitsPerInch = 25.4f; break;
        case PhysicalUnit::Inches: unitsPerInch = 1.0f; break;
        case PhysicalUnit::Points: unitsPerInch = 72.0f; break;
        case PhysicalUnit::Picas: unitsPerInch = 6.0f; break;
      }
      // Pixels per physical unit: 96 dpi in points gives 96 / 72, about 1.33.
      return dpi / unitsPerInch;
    }
  }
  return 1.0f;
}

float CanvasScaler::BlendedRatio(float widthRatio, float heightRatio) const {
  const uint32_t widthBits = std::bit_cast<uint32_t>(widthRatio);
  const uint32_t heightBits = std::bit_cast<uint32_t>(heightRatio);
  const uint32_t matchBits = std::bit_cast<uint32_t>(m_matchWidthOrHeight);
  Blend& last = m_lastBlend;
  // Comparing bits lets even a NaN input match itself, which == on floats would not.
  if (last.known && last.widthBits == widthBits && last.heightBits == heightBits && last.matchBits == matchBits) {
    return last.result;
  }
  // Blending in log space makes a 2x wider and 2x narrower screen symmetric.
  const float logWidth = std::log2(widthRatio);
  const float logHeight = std::log2(heightRatio);
  // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, which meet at 0 and give factor 1; a plain
  // average would give 1.25.
  const float result = std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, m_matchWidthOrHeight));
  last = {true, widthBits, heightBits, matchBits, result};
  return result;
}

void CanvasScaler::Apply() {
  if (!IsActiveAndEnabled()) return;
  Canvas* canvas = OwnCanvas();
  if (!canvas || !canvas->IsRootCanvas()) return;
  ApplyToRoot(*canvas, Screen::Width(), Screen::Height());
}

bool CanvasScaler::ApplyToRoot(Canvas& ownCanvas, int screenWidth, int screenHeight) {
  const float factor = ComputeScaleFactor(screenWidth, screenHeight);
  // A zero, negative or NaN factor is not passed on, and the canvas keeps the one it has.
  const bool set = factor > 0.0f && factor != ownCanvas.ScaleFactor();
  if (set) ownCanvas.SetScaleFactor(factor);
  // Written even when the factor stands, and not reflected in the returned value.
  ownCanvas.SetReferencePixelsPerUnit(m_referencePixelsPerUnit);
  return set;
}

void CanvasScaler::OnDisable() {
  // Without its scaler a root canvas goes back to one screen pixel per unit.
  if (Canvas* canvas = OwnCanvas(); canvas && canvas->IsRootCanvas()) canvas->SetScaleFactor(1.0f);
}

}  // namespace engine
