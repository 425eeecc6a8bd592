/*
 * Passes a click with button 0 to the bound dropdown as an option index, doing nothing if that
 * dropdown is gone.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Dropdown.h"

namespace engine {

void DropdownItem::Bind(Dropdown& owner, int index) {
  m_owner = &owner;
  m_index = index;
}

void DropdownItem::OnPointerClick(PointerEventData& data) {
  if (data.button != 0) return;
  if (Dropdown* owner = m_owner.Get()) owner->SelectOption(m_index);
}

}  // namespace engine
