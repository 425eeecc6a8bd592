/*
 * Turns pointer drags into movement of a content rect and keeps that content related to a view
 * rect. UpdateBounds puts both boxes in the view's local space, and CalculateOffset turns them
 * into the correction needed to close a gap at an edge. OnBeginDrag stores a start pair that
 * OnDrag measures from, while LateUpdate handles springing, gliding and change notices. m_velocity
 * links the two phases: LateUpdate samples it during a drag and spends it after release. The
 * m_previous fields hold the last frame's state, so LateUpdate must read them before it overwrites
 * them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// How far an over-stretched content goes: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0.0f) return 0.0f;
  // The result approaches viewSize but never reaches it, so the pull has a limit. With a view of
  // 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and a pull of 200 gives about 52.4.
  // The sign of the pull is kept.
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
         Mathf::Sign(overStretching);
}

}  // namespace

ScrollRect::ScrollRect() { SetFrameCallbacks(c_callbackAfterUpdate); }

RectTransform& ScrollRect::ViewRect() const {
  RectTransform* viewport = m_viewport.Get();
  return viewport ? *viewport : GetRectTransform();
}

uint32_t ScrollRect::HandledUiEvents() const {
  return c_uiInitializePotentialDrag | c_uiBeginDrag | c_uiDrag | c_uiEndDrag;
}

// Without a snapshot, the first LateUpdate after enabling records the state and raises no change
// event.
void ScrollRect::OnEnable() { m_hasPrevious = false; }

// A drag or glide cut off by disabling must not resume when the component is enabled again.
void ScrollRect::OnDisable() {
  m_dragging = false;
  m_velocity = Vector2();
}

void ScrollRect::UpdateBounds(Rect& view, Rect& content) const {
  const RectTransform& viewRect = ViewRect();
  view = viewRect.GetRect();
  const RectTransform* contentRect = m_content.Get();
  if (!contentRect) {
    content = Rect();
    return;
  }
  // The corners go through world space because the content and the view may have different
  // parents, scales or rotations. The result is the axis-aligned box around the four transformed
  // corners.
  Vector3 corners[4];
  contentRect->GetWorldCorners(corners);
  const Matrix4x4 toView = viewRect.WorldToLocalMatrix();
  Vector2 min(Mathf::Infinity, Mathf::Infinity);
  Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (const Vector3& c : corners) {
    const Vector3 p = toView.MultiplyPoint3x4(c);
    min = Vector2::Min(min, Vector2(p.x, p.y));
    max = Vector2::Max(max, Vector2(p.x, p.y));
  }
  Vector2 position = min;
  Vector2 size = max - min;
  // A content smaller than the view counts as view-sized, placed by its pivot.
  const Vector2 excess = view.Size() - size;
  const Vector2 pivot = contentRect->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0.0f) {
      // Example: a view spanning 0 to 100 and a content 60 wide starting at 20 with pivot 0.5
      // leave an excess of 40. The box then starts at 20 - 40 * 0.5 = 0 and is 100 wide, so a
      // centred small content needs no correction.
      position[axis] -= excess[axis] * pivot[axis];
      size[axis] = view.Size()[axis];
    }
  }
  content = Rect(position, size);
}

// The boxes are taken at the current position and delta shifts the content's box, so a move can be
// tested before it is made. UpdateBounds has made the content at least as large as the view, so
// one shift per axis is enough to close a gap. The 0.001 tolerance keeps rounding noise from
// counting as a gap.
Vector2 ScrollRect::CalculateOffset(const Rect& view, const Rect& content, const Vector2& delta) const {
  Vector2 offset;
  if (m_movementType == MovementType::Unrestricted) return offset;
  const Vector2 min = content.Min() + delta;
  const Vector2 max = content.Max() + delta;
  if (m_horizontal) {
    const float maxOffset = view.XMax() - max.x;
    const float minOffset = view.XMin() - min.x;
    // A negative minOffset means the content's left edge lies inside the view. Example: view from
    // 0, content from 30 gives -30, which moves the content back left.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (m_vertical) {
    const float maxOffset = view.YMax() - max.y;
    const float minOffset = view.YMin() - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(const Vector2& position) {
  RectTransform* content = m_content.Get();
  if (!content) return;
  Vector2 p = position;
  // A locked axis keeps its present coordinate, whatever the drag, spring or glide worked out for
  // it.
  if (!m_horizontal) p.x = content->AnchoredPosition().x;
  if (!m_vertical) p.y = content->AnchoredPosition().y;
  if (p != content->AnchoredPosition()) content->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button == 0) m_velocity = Vector2();
}

// The start point is kept in the view's space, not the content's, because the content moves during
// the drag and would shift its own reference.
void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != 0 || !IsActive() || !m_content) return;
  m_pointerStartLocal = Vector2();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.position, m_pointerStartLocal);
  m_contentStartPosition = m_content->AnchoredPosition();
  m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!m_dragging || data.button != 0 || !IsActive() || !m_content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.position, local)) return;
  // The position is worked out from the drag's start, not added up from frame to frame, so
  // clamping or rubber resistance in one event does not build up in the next.
  Vector2 position = m_contentStartPosition + (local - m_pointerStartLocal);
  Rect view;
  Rect content;
  UpdateBounds(view, content);
  // The boxes reflect where the content is now, so the delta is the step from there to the wanted
  // position.
  const Vector2 offset = CalculateOffset(view, content, position - m_content->AnchoredPosition());
  position += offset;
  if (m_movementType == MovementType::Elastic) {
    // Adding the offset has put the content exactly at its edge. The offset points back towards
    // the view, so subtracting its damped form lets the content stick out again by less than the
    // pointer asked for. Example: view 100 and offset -100 leave it about 35.5 past the edge.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

// The velocity is left alone, so LateUpdate can glide on from the speed sampled during the drag.
void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button == 0) m_dragging = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* contentRect = m_content.Get();
  if (!contentRect) return;
  Rect view;
  Rect content;
  UpdateBounds(view, content);
  const float dt = Time::UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset(view, content, Vector2());
  // The spring and glide wait while a drag owns the position. A zero time step is skipped, as
  // nothing can move in it.
  if (!m_dragging && (offset != Vector2() || m_velocity != Vector2()) && dt > 0.0f) {
    Vector2 position = contentRect->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Each axis chooses for itself: one can spring back while the other still glides. The spring
      // starts from the current velocity, so a fast release carries on outwards before it returns.
      if (m_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = m_velocity[axis];
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity,
                                           Mathf::Infinity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        m_velocity[axis] = speed;
      } else if (m_inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate. At a rate of
        // 0.135, half a second leaves about 0.367 of the speed, so 1000 becomes about 367. Speeds
        // below 1 are cut to zero, since the decay alone would never end.
        m_velocity[axis] *= std::pow(m_decelerationRate, dt);
        if (std::fabs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
        position[axis] += m_velocity[axis] * dt;
      } else {
        m_velocity[axis] = 0.0f;
      }
    }
    if (m_movementType == MovementType::Clamped) {
      // The glide may have gone past an edge in this frame, so the new position is corrected
      // before it is applied.
      position += CalculateOffset(view, content, position - contentRect->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  if (m_dragging && m_inertia && dt > 0.0f && m_hasPrevious) {
    // m_previousPosition still holds last frame's value here. Blending by dt * 10 smooths uneven
    // pointer input: at dt 0.02 the velocity moves a fifth of the way to the newest sample.
    const Vector2 newVelocity = (contentRect->AnchoredPosition() - m_previousPosition) / dt;
    m_velocity = Vector2::Lerp(m_velocity, newVelocity, dt * 10.0f);
  }
  // The content may just have moved, so the earlier boxes are out of date.
  UpdateBounds(view, content);
  const Vector2 position = contentRect->AnchoredPosition();
  if (!m_hasPrevious || view != m_previousView || content != m_previousContent || position != m_previousPosition) {
    const bool notify = m_hasPrevious;
    // The snapshot is stored before the event runs, so a listener that moves the content is
    // compared with this state and noticed in the next LateUpdate.
    m_previousView = view;
    m_previousContent = content;
    m_previousPosition = position;
    m_hasPrevious = true;
    if (notify) m_onValueChanged.Invoke(NormalizedPosition());
  }
}

Vector2 ScrollRect::NormalizedPosition() const {
  Rect view;
  Rect content;
  UpdateBounds(view, content);
  Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = content.Size()[axis];
    const float viewSize = view.Size()[axis];
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
      // With nothing hidden there is no range to divide by, so the result is just one end or the
      // other.
      out[axis] = view.Min()[axis] > content.Min()[axis] ? 1.0f : 0.0f;
    } else {
      // Example: view 0 to 100 and content -50 to 250 give 50 / 200 = 0.25. The value is not
      // clamped, so a stretched content can report below 0 or above 1.
      out[axis] = (view.Min()[axis] - content.Min()[axis]) / (contentSize - viewSize);
    }
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
  SetNormalizedAlong(position.x, 0);
  SetNormalizedAlong(position.y, 1);
}

// This is NormalizedPosition turned round. With a view of 100 from 0, a content of 300 and a value
// of 0.25, the content's lower edge must be at -50, and the local position moves by the difference
// from its present edge. Other axes are untouched. No event is raised here; LateUpdate notices the
// move.
void ScrollRect::SetNormalizedAlong(float value, int axis) {
  RectTransform* contentRect = m_content.Get();
  if (!contentRect) return;
  Rect view;
  Rect content;
  UpdateBounds(view, content);
  const float hidden = content.Size()[axis] - view.Size()[axis];
  const float contentMin = view.Min()[axis] - value * hidden;
  Vector3 local = contentRect->LocalPosition();
  const float target = local[axis] + contentMin - content.Min()[axis];
  if (std::fabs(local[axis] - target) > 0.01f) {
    local[axis] = target;
    contentRect->SetLocalPosition(local);
    // Leftover speed would carry the content away from the position just set.
    m_velocity[axis] = 0.0f;
  }
}

}  // namespace engine
