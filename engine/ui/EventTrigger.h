#pragma once
// Designer-bound UI events: one listener list per event kind (pointer enter, exit, down, up, click, drags,
// drop, select, deselect). It takes only the kinds that have listeners, so a trigger for clicks does not
// swallow a parent's drags. While a list runs, CurrentData() is the event's pointer data.
#include "engine/core/Event.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

template <class T> class TypeBuilder;

class EventTrigger : public UiBehaviour, public UiEventHandler {
 public:
  // The list of one event kind (a single UiEvent bit); null for a kind it has no list for.
  Event<>* Entry(UiEvent kind);
  // The pointer data of the event being raised, or null outside a raise.
  const PointerEventData* CurrentData() const { return m_current; }

  uint32_t HandledUiEvents() const override;
  void OnPointerEnter(PointerEventData& data) override { Raise(m_pointerEnter, data); }
  void OnPointerExit(PointerEventData& data) override { Raise(m_pointerExit, data); }
  void OnPointerDown(PointerEventData& data) override { Raise(m_pointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Raise(m_pointerUp, data); }
  void OnPointerClick(PointerEventData& data) override { Raise(m_pointerClick, data); }
  void OnBeginDrag(PointerEventData& data) override { Raise(m_beginDrag, data); }
  void OnDrag(PointerEventData& data) override { Raise(m_drag, data); }
  void OnEndDrag(PointerEventData& data) override { Raise(m_endDrag, data); }
  void OnDrop(PointerEventData& data) override { Raise(m_drop, data); }
  void OnSelect(PointerEventData& data) override { Raise(m_select, data); }
  void OnDeselect(PointerEventData& data) override { Raise(m_deselect, data); }

  static void Describe(TypeBuilder<EventTrigger>& type);

 private:
  void Raise(Event<>& event, PointerEventData& data);

  Event<> m_pointerEnter;
  Event<> m_pointerExit;
  Event<> m_pointerDown;
  Event<> m_pointerUp;
  Event<> m_pointerClick;
  Event<> m_beginDrag;
  Event<> m_drag;
  Event<> m_endDrag;
  Event<> m_drop;
  Event<> m_select;
  Event<> m_deselect;
  const PointerEventData* m_current = nullptr;
};

}  // namespace engine
