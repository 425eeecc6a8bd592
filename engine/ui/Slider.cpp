/*
 * Holds a number within a range and shows it through the anchors of a fill and a handle rect.
 * Changes from code, from a new range and from the pointer all end in Set, which clamps, compares,
 * stores, redraws and then notifies. A drag is turned into a fraction of the click rect's length,
 * and UpdateVisuals turns the value back into such a fraction for the anchors.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The stored value may not fit the stored range, so it is corrected here without raising an
  // event. Set returns early when nothing changes, hence the separate UpdateVisuals.
  Set(m_value, false);
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  float clamped = Mathf::Clamp(value, m_minValue, m_maxValue);
  if (m_wholeNumbers) clamped = Mathf::Round(clamped);
  return clamped;
}

void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  // The comparison uses the clamped value, so dragging within one whole step stays silent: at 2, a
  // request for 2.2 rounds to 2 and ends here.
  if (clamped == m_value) return;
  m_value = clamped;
  UpdateVisuals();
  if (notify) m_onValueChanged.Invoke(m_value);
}

void Slider::SetMinValue(float value) {
  if (value == m_minValue) return;
  m_minValue = value;
  Set(m_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (value == m_maxValue) return;
  m_maxValue = value;
  Set(m_value, true);
  // The visuals need refreshing even if the value stays the same. A value of 5 in 0 to 10 sits at
  // 0.5, but at 0.25 once the maximum is 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  if (whole == m_wholeNumbers) return;
  m_wholeNumbers = whole;
  Set(m_value, true);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // A range with no length would make the fraction a division by zero.
  if (Mathf::Approximately(m_minValue, m_maxValue)) return 0.0f;
  return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(m_minValue, m_maxValue, value)); }

void Slider::SetDirection(Direction direction) {
  m_direction = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  m_fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  m_handleRect = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float v = NormalizedValue();
  if (RectTransform* fill = m_fillRect.Get()) {
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    if (Reversed()) {
      // The fill stays fixed at its starting edge and moves the other one. At 0.3 it covers
      // anchors 0 to 0.3, or 0.7 to 1 when reversed; across the axis it spans the whole parent.
      min[axis] = 1.0f - v;
    } else {
      max[axis] = v;
    }
    if (fill->AnchorMin() != min || fill->AnchorMax() != max) fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = m_handleRect.Get()) {
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    // Both anchors meet at one point along the axis, so the handle keeps its own length there and
    // only moves.
    min[axis] = max[axis] = Reversed() ? 1.0f - v : v;
    if (handle->AnchorMin() != min || handle->AnchorMax() != max) handle->SetAnchors(min, max);
  }
}

uint32_t Slider::HandledUiEvents() const {
  return Selectable::HandledUiEvents() | c_uiInitializePotentialDrag | c_uiDrag;
}

// Anchors are fractions of the parent rect, so measuring the pointer against that same parent
// keeps the handle under it.
RectTransform& Slider::ClickRect() const {
  if (RectTransform* handle = m_handleRect.Get(); handle && handle->ParentRect()) return *handle->ParentRect();
  if (RectTransform* fill = m_fillRect.Get(); fill && fill->ParentRect()) return *fill->ParentRect();
  return GetRectTransform();
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (!MayDrag(data)) return;
  Selectable::OnPointerDown(data);
  m_grabOffset = Vector2();
  RectTransform* handle = m_handleRect.Get();
  // A press on the handle only remembers where it was grabbed and leaves the value alone. A press
  // elsewhere moves the value to the pointer at once, with the offset reset to zero.
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.pressPosition)) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.pressPosition, local)) m_grabOffset = local;
    return;
  }
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (MayDrag(data)) UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform& clickRect = ClickRect();
  const int axis = Axis();
  const float length = clickRect.GetRect().Size()[axis];
  // Written as a negated test so that a NaN length is rejected along with zero and negative ones.
  if (!(length > 0.0f)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, data.position, local)) return;
  local -= clickRect.GetRect().Position();
  // The local point has been made relative to the rect's lower corner. Example: length 200,
  // pointer at 60 and grab offset 10 give 50 / 200 = 0.25, or 0.75 when reversed. Pointers beyond
  // the ends stop at 0 or 1.
  const float t = Mathf::Clamp01((local - m_grabOffset)[axis] / length);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

}  // namespace engine
