#include "engine/ui/CanvasScaler.h"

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

float CanvasScaler::ComputeScaleFactor() const {
  switch (m_scaleMode) {
    case ScaleMode::ConstantPixelSize:
      return m_scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
      if (!(m_referenceResolution.x > 0.0f) || !(m_referenceResolution.y > 0.0f)) return 1.0f;
      const float widthRatio = static_cast<float>(Screen::Width()) / m_referenceResolution.x;
      const float heightRatio = static_cast<float>(Screen::Height()) / m_referenceResolution.y;
      switch (m_screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blending in log space makes a 2x wider and 2x narrower screen symmetric.
          const float logWidth = std::log2(widthRatio);
          const float logHeight = std::log2(heightRatio);
          return std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, m_matchWidthOrHeight));
        }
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
      return dpi / unitsPerInch;
    }
  }
  return 1.0f;
}

void CanvasScaler::Apply() {
  if (!IsActiveAndEnabled()) return;
  Canvas* canvas = OwnCanvas();
  if (!canvas || !canvas->IsRootCanvas()) return;
  const float factor = ComputeScaleFactor();
  if (factor > 0.0f && factor != canvas->ScaleFactor()) canvas->SetScaleFactor(factor);
  canvas->SetReferencePixelsPerUnit(m_referencePixelsPerUnit);
}

void CanvasScaler::OnDisable() {
  if (Canvas* canvas = OwnCanvas(); canvas && canvas->IsRootCanvas()) canvas->SetScaleFactor(1.0f);
}

}  // namespace engine
