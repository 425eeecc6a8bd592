/*
 * Keeps an image's fill settings in range and copies its drawing state into a draw item. Loaded
 * values bypass the setters, so Awake applies the same limits to them, silently.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {
namespace {

// Valid origins run from 0 to this count - 1.
int OriginCount(FillMethod method) {
  switch (method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: return 2;
    default: return 4;
  }
}

}  // namespace

void Image::Awake() {
  Graphic::Awake();
  m_fillAmount = Mathf::Clamp01(m_fillAmount);
  if (m_fillOrigin < 0 || m_fillOrigin >= OriginCount(m_fillMethod)) m_fillOrigin = 0;
  m_pixelsPerUnitMultiplier = Mathf::Max(m_pixelsPerUnitMultiplier, 0.01f);
}

void Image::SetFillMethod(FillMethod method) {
  m_fillMethod = method;
  // Going from a radial method to Horizontal turns origin 3 into 0, but keeps 1 even though it may
  // now name another side.
  if (m_fillOrigin >= OriginCount(method)) m_fillOrigin = 0;
}

void Image::SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }

void Image::SetFillOrigin(int origin) {
  // The check uses the current method, so set the method before the origin.
  if (origin < 0 || origin >= OriginCount(m_fillMethod)) {
    Log::Warning("Fill origin " + std::to_string(origin) + " does not exist for this fill method", this);
    return;
  }
  m_fillOrigin = origin;
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) { m_pixelsPerUnitMultiplier = Mathf::Max(multiplier, 0.01f); }

void Image::DescribeForDrawing(UiDrawItem& item) const {
  item.kind = UiDrawItem::Kind::Image;
  item.sprite = m_sprite;
  item.imageType = m_type;
  item.preserveAspect = m_preserveAspect;
  item.fillCenter = m_fillCenter;
  item.fillMethod = m_fillMethod;
  item.fillAmount = m_fillAmount;
  item.fillClockwise = m_fillClockwise;
  item.fillOrigin = m_fillOrigin;
  item.pixelsPerUnitMultiplier = m_pixelsPerUnitMultiplier;
}

}  // namespace engine
