/*
 * Routes clicks and code changes through one setter, which updates the check mark before the event
 * runs, so listeners see both in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetCheckGraphic(Graphic* graphic) {
  m_graphic = graphic;
  ShowCheck();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheck();
}

void Toggle::Set(bool on, bool notify) {
  // Setting the current value again ends here, so no listener hears it.
  if (on == m_isOn) return;
  m_isOn = on;
  ShowCheck();
  if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowCheck() {
  if (Graphic* check = m_graphic.Get()) check->SetRendererAlpha(m_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != 0 || !IsActive() || !IsInteractable()) return;
  SetIsOn(!m_isOn);
}

}  // namespace engine
