#pragma once
// Scrolls a content rect inside a viewport by dragging. The content follows the pointer; past its edges it
// is held back (clamped) or stretches like rubber and springs back (elastic); let go, it glides on and
// slows down (inertia). The value-changed event carries the normalized position (0 to 1 per axis; 0 is
// the left and bottom end) whenever the content moves. Velocities and springs use unscaled time.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

template <class T> class TypeBuilder;

class ScrollRect : public UiBehaviour, public UiEventHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect();

  RectTransform* Content() const { return m_content.Get(); }
  void SetContent(RectTransform* content) { m_content = content; }
  // The visible area; this object's rect when none is set.
  RectTransform* Viewport() const { return m_viewport.Get(); }
  void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
  bool Horizontal() const { return m_horizontal; }
  void SetHorizontal(bool v) { m_horizontal = v; }
  bool Vertical() const { return m_vertical; }
  void SetVertical(bool v) { m_vertical = v; }
  MovementType GetMovementType() const { return m_movementType; }
  void SetMovementType(MovementType type) { m_movementType = type; }
  // Seconds the elastic spring takes to bring the content back.
  float Elasticity() const { return m_elasticity; }
  void SetElasticity(float v) { m_elasticity = v; }
  bool Inertia() const { return m_inertia; }
  void SetInertia(bool v) { m_inertia = v; }
  // Fraction of the velocity left after one second of gliding.
  float DecelerationRate() const { return m_decelerationRate; }
  void SetDecelerationRate(float v) { m_decelerationRate = v; }

  const Vector2& Velocity() const { return m_velocity; }
  void SetVelocity(const Vector2& v) { m_velocity = v; }
  bool IsDragging() const { return m_dragging; }
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(const Vector2& position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(value, 0); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(value, 1); }
  void StopMovement() { m_velocity = Vector2(); }
  Event<const Vector2&>& OnValueChanged() { return m_onValueChanged; }

  uint32_t HandledUiEvents() const override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  static void Describe(TypeBuilder<ScrollRect>& type);
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform& ViewRect() const;
  // The view and the content's box, both in the view's local space.
  void UpdateBounds(Rect& view, Rect& content) const;
  // How far the content must move (after moving by delta) to stay inside the view.
  Vector2 CalculateOffset(const Rect& view, const Rect& content, const Vector2& delta) const;
  void SetContentAnchoredPosition(const Vector2& position);
  void SetNormalizedAlong(float value, int axis);

  Ref<RectTransform> m_content;
  Ref<RectTransform> m_viewport;
  bool m_horizontal = true;
  bool m_vertical = true;
  MovementType m_movementType = MovementType::Elastic;
  float m_elasticity = 0.1f;
  bool m_inertia = true;
  float m_decelerationRate = 0.135f;
  Event<const Vector2&> m_onValueChanged;

  Vector2 m_velocity;
  bool m_dragging = false;
  Vector2 m_pointerStartLocal;
  Vector2 m_contentStartPosition;
  Vector2 m_previousPosition;
  Rect m_previousView;
  Rect m_previousContent;
  bool m_hasPrevious = false;
};

}  // namespace engine
