/*
 * Pointer clicks with button 0 and presses from code pass the same active and interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  m_onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != 0) return;
  Press();
}

}  // namespace engine
