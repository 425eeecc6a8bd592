/*
 * Maps event kinds to listener lists, reports which kinds have listeners, and runs a list with its
 * pointer data exposed. Entry and HandledUiEvents each spell out the same kinds, so a new kind
 * needs a line in both: without the first it cannot be bound, without the second it is not
 * reported as handled.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

Event<>* EventTrigger::Entry(UiEvent kind) {
  switch (kind) {
    case c_uiPointerEnter: return &m_pointerEnter;
    case c_uiPointerExit: return &m_pointerExit;
    case c_uiPointerDown: return &m_pointerDown;
    case c_uiPointerUp: return &m_pointerUp;
    case c_uiPointerClick: return &m_pointerClick;
    case c_uiBeginDrag: return &m_beginDrag;
    case c_uiDrag: return &m_drag;
    case c_uiEndDrag: return &m_endDrag;
    case c_uiDrop: return &m_drop;
    case c_uiSelect: return &m_select;
    case c_uiDeselect: return &m_deselect;
    default: return nullptr;
  }
}

uint32_t EventTrigger::HandledUiEvents() const {
  uint32_t kinds = 0;
  const auto add = [&kinds](const Event<>& e, UiEvent kind) {
    if (e.HasListeners()) kinds |= kind;
  };
  add(m_pointerEnter, c_uiPointerEnter);
  add(m_pointerExit, c_uiPointerExit);
  add(m_pointerDown, c_uiPointerDown);
  add(m_pointerUp, c_uiPointerUp);
  add(m_pointerClick, c_uiPointerClick);
  add(m_beginDrag, c_uiBeginDrag);
  add(m_drag, c_uiDrag);
  add(m_endDrag, c_uiEndDrag);
  add(m_drop, c_uiDrop);
  add(m_select, c_uiSelect);
  add(m_deselect, c_uiDeselect);
  // A drag needs the potential-drag step too, so the drag reaches this object.
  if (kinds & c_uiDrag) kinds |= c_uiInitializePotentialDrag;
  return kinds;
}

void EventTrigger::Raise(Event<>& event, PointerEventData& data) {
  // The previous pointer is put back rather than cleared, so a listener that sets off another
  // event on this trigger still finds its own data afterwards.
  const PointerEventData* previous = m_current;
  m_current = &data;
  event.Invoke();
  m_current = previous;
}

}  // namespace engine
