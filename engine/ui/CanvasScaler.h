#pragma once
// Sets the scale factor of the canvas on its object so the UI keeps its look on every screen: a constant
// factor, a factor that follows the screen against a reference resolution (matching its width, its height
// or a blend), or one from the screen's pixel density.
#include <bit>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class Canvas;

class CanvasScaler : public UiBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  enum class PhysicalUnit { Centimeters, Millimeters, Inches, Points, Picas };

  ScaleMode GetScaleMode() const { return m_scaleMode; }
  void SetScaleMode(ScaleMode mode) { m_scaleMode = mode; Apply(); }
  // Constant pixel size.
  float ScaleFactor() const { return m_scaleFactor; }
  void SetScaleFactor(float factor) { m_scaleFactor = factor; Apply(); }
  // Scale with screen size.
  const Vector2& ReferenceResolution() const { return m_referenceResolution; }
  void SetReferenceResolution(const Vector2& resolution) { m_referenceResolution = resolution; Apply(); }
  ScreenMatchMode GetScreenMatchMode() const { return m_screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; Apply(); }
  // 0 follows the width, 1 the height, between blends them logarithmically.
  float MatchWidthOrHeight() const { return m_matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match);
  // Constant physical size.
  PhysicalUnit GetPhysicalUnit() const { return m_physicalUnit; }
  void SetPhysicalUnit(PhysicalUnit unit) { m_physicalUnit = unit; Apply(); }
  float FallbackScreenDpi() const { return m_fallbackScreenDpi; }
  void SetFallbackScreenDpi(float dpi) { m_fallbackScreenDpi = dpi; Apply(); }
  float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; Apply(); }

  // The factor for the current screen, or for a screen of the given size.
  float ComputeScaleFactor() const;
  float ComputeScaleFactor(int screenWidth, int screenHeight) const;
  // Hands the factor to the canvas (the UI system also does this every frame).
  void Apply();
  // What Apply does once its checks passed, for the UI system's refresh, which knows this scaler enabled
  // on an active object whose canvases are roots (root-ness belongs to the object) and has just read the
  // screen's size. `ownCanvas` is the first canvas on the object. Returns whether it set the canvas's
  // scale factor, which runs the canvas's own upkeep and whatever that calls.
  bool ApplyToRoot(Canvas& ownCanvas, int screenWidth, int screenHeight);

  // Everything ApplyToRoot reads besides the canvas and the screen's size, bit for bit: the fields (which
  // scene reads and the inspector write straight into), and the screen's density where the mode uses it.
  struct Settings {
    uint32_t scaleMode = 0;
    uint32_t scaleFactorBits = 0;
    uint64_t referenceResolutionBits = 0;
    uint32_t screenMatchMode = 0;
    uint32_t matchBits = 0;
    uint32_t physicalUnit = 0;
    uint32_t fallbackScreenDpiBits = 0;
    uint32_t screenDpiBits = 0;
    uint32_t referencePixelsPerUnitBits = 0;
  };
  // Inline: the UI's upkeep reads them for every scaled canvas twice a frame.
  Settings CurrentSettings() const {
    return {static_cast<uint32_t>(m_scaleMode),
            std::bit_cast<uint32_t>(m_scaleFactor),
            std::bit_cast<uint64_t>(m_referenceResolution),
            static_cast<uint32_t>(m_screenMatchMode),
            std::bit_cast<uint32_t>(m_matchWidthOrHeight),
            static_cast<uint32_t>(m_physicalUnit),
            std::bit_cast<uint32_t>(m_fallbackScreenDpi),
            m_scaleMode == ScaleMode::ConstantPhysicalSize ? ScreenDpiBits() : 0u,
            std::bit_cast<uint32_t>(m_referencePixelsPerUnit)};
  }
  // Whether CurrentSettings() would be `settings`; it stops at the first difference.
  bool HasSettings(const Settings& settings) const {
    return settings.scaleMode == static_cast<uint32_t>(m_scaleMode) &&
           settings.scaleFactorBits == std::bit_cast<uint32_t>(m_scaleFactor) &&
           settings.referenceResolutionBits == std::bit_cast<uint64_t>(m_referenceResolution) &&
           settings.screenMatchMode == static_cast<uint32_t>(m_screenMatchMode) &&
           settings.matchBits == std::bit_cast<uint32_t>(m_matchWidthOrHeight) &&
           settings.physicalUnit == static_cast<uint32_t>(m_physicalUnit) &&
           settings.fallbackScreenDpiBits == std::bit_cast<uint32_t>(m_fallbackScreenDpi) &&
           settings.referencePixelsPerUnitBits == std::bit_cast<uint32_t>(m_referencePixelsPerUnit) &&
           settings.screenDpiBits == (m_scaleMode == ScaleMode::ConstantPhysicalSize ? ScreenDpiBits() : 0u);
  }

  static void Describe(TypeBuilder<CanvasScaler>& type);
 protected:
  void OnEnable() override { Apply(); }
  void OnDisable() override;

 private:
  Canvas* OwnCanvas() const;
  static uint32_t ScreenDpiBits();
  // The blend of the width and height ratios; log2 and pow cost more than the rest of a frame's upkeep
  // of a canvas, and the ratios rarely change, so the last answer is kept with the bits it came from.
  float BlendedRatio(float widthRatio, float heightRatio) const;

  ScaleMode m_scaleMode = ScaleMode::ConstantPixelSize;
  float m_scaleFactor = 1.0f;
  Vector2 m_referenceResolution{800.0f, 600.0f};
  ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_matchWidthOrHeight = 0.0f;
  PhysicalUnit m_physicalUnit = PhysicalUnit::Points;
  float m_fallbackScreenDpi = 96.0f;
  float m_referencePixelsPerUnit = 100.0f;

  struct Blend {
    bool known = false;
    uint32_t widthBits = 0;
    uint32_t heightBits = 0;
    uint32_t matchBits = 0;
    float result = 1.0f;
  };
  mutable Blend m_lastBlend;
};

}  // namespace engine
