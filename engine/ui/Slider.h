#pragma once
// A value between a minimum and a maximum (whole numbers optional), dragged by the pointer along its
// direction. The change event runs on every real change, from the pointer or from code (a new range that
// clamps the value included), unless set without notifying. The fill rect stretches from the start to the
// value and the handle rect sits at the value.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T> class TypeBuilder;

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float MinValue() const { return m_minValue; }
  void SetMinValue(float value);
  float MaxValue() const { return m_maxValue; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return m_wholeNumbers; }
  void SetWholeNumbers(bool whole);
  float Value() const { return m_value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // Where the value lies between the minimum and the maximum, 0 to 1 (0 when they are equal).
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  Event<float>& OnValueChanged() { return m_onValueChanged; }

  Direction GetDirection() const { return m_direction; }
  void SetDirection(Direction direction);
  RectTransform* FillRect() const { return m_fillRect.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return m_handleRect.Get(); }
  void SetHandleRect(RectTransform* rect);

  uint32_t HandledUiEvents() const override;
  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
  void OnDrag(PointerEventData& data) override;

  static void Describe(TypeBuilder<Slider>& type);
 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  int Axis() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1; }
  bool Reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
  bool MayDrag(const PointerEventData& data) const { return IsActive() && IsInteractable() && data.button == 0; }
  // The rect a pointer is measured against: the handle's parent, the fill's parent, or the slider's own.
  RectTransform& ClickRect() const;
  void UpdateDrag(const PointerEventData& data);
  void UpdateVisuals();

  float m_minValue = 0.0f;
  float m_maxValue = 1.0f;
  bool m_wholeNumbers = false;
  float m_value = 0.0f;
  Direction m_direction = Direction::LeftToRight;
  Ref<RectTransform> m_fillRect;
  Ref<RectTransform> m_handleRect;
  Vector2 m_grabOffset;  // where the handle was grabbed, so it does not jump under the pointer
  Event<float> m_onValueChanged;
};

}  // namespace engine
