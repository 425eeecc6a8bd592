#pragma once
// A picture (a sprite by name, or a plain colour without one), stretched, nine-sliced, tiled or filled.
// A filled image shows only part of itself: along an axis or round a corner, the edge, or the centre,
// from its origin up to the fill amount.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

template <class T> class TypeBuilder;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins, by method (the image's fill origin holds one of these values as an int).
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic, public LayoutInput {
 public:
  LayoutInput* AsLayoutInput() override { return this; }
  // A sprite resource name; empty draws a plain rectangle of the colour.
  const std::string& Sprite() const { return m_sprite; }
  void SetSprite(const std::string& sprite) { m_sprite = sprite; }
  ImageType Type() const { return m_type; }
  void SetType(ImageType type) { m_type = type; }
  bool PreserveAspect() const { return m_preserveAspect; }
  void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
  bool FillCenter() const { return m_fillCenter; }
  void SetFillCenter(bool fill) { m_fillCenter = fill; }
  FillMethod GetFillMethod() const { return m_fillMethod; }
  void SetFillMethod(FillMethod method);
  // 0 to 1; other values are clamped.
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return m_fillClockwise; }
  void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
  int FillOrigin() const { return m_fillOrigin; }
  // Out-of-range origins for the method are refused with a warning.
  void SetFillOrigin(int origin);
  // Scales the sprite's border of a sliced or tiled image.
  float PixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);

  // Layout: an image has no preferred size of its own here (sprite sizes live with the renderer).
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override { return 0.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override { return 0.0f; }

  void DescribeForDrawing(UiDrawItem& item) const override;

  static void Describe(TypeBuilder<Image>& type);
 protected:
  // Repairs values read from a scene file (fill amount and origin out of range).
  void Awake() override;

 private:
  std::string m_sprite;
  ImageType m_type = ImageType::Simple;
  bool m_preserveAspect = false;
  bool m_fillCenter = true;
  FillMethod m_fillMethod = FillMethod::Radial360;
  float m_fillAmount = 1.0f;
  bool m_fillClockwise = true;
  int m_fillOrigin = 0;
  float m_pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace engine
