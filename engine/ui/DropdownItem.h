#pragma once
// One option row of an open dropdown list: a click picks its option. It takes the press itself, so the
// dropdown the list hangs under does not.
#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

class Dropdown;

class DropdownItem : public UiBehaviour, public UiEventHandler {
 public:
  void Bind(Dropdown& owner, int index);
  int Index() const { return m_index; }
  Dropdown* Owner() const { return m_owner.Get(); }

  uint32_t HandledUiEvents() const override { return c_uiPointerDown | c_uiPointerUp | c_uiPointerClick; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  Ref<Dropdown> m_owner;
  int m_index = -1;
};

}  // namespace engine
