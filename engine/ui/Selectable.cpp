/*
 * Keeps three facts about a control (pointer inside, pointer down, selected) and turns them into
 * one visual state. The event handlers and setters change a fact or setting and then call
 * EvaluateAndTransition, which asks CurrentSelectionState for the state and tints the target
 * graphic. Selection goes through the event system: Select requests it, while OnSelect and
 * OnDeselect record it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Selectable::TargetGraphic() const {
  Graphic* target = m_targetGraphic.Get();
  return target ? target : GetComponent<Graphic>();
}

// The flags are cleared by hand, since a disabled control cannot count on later exit, up or
// deselect events to do it. The selection is dropped only if this object holds it, so another
// control's selection survives.
void Selectable::OnDisable() {
  m_pointerInside = false;
  m_pointerDown = false;
  m_hasSelection = false;
  if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == &GetSceneObject()) {
    system->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransition();
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable == m_interactable) return;
  m_interactable = interactable;
  // A control that can no longer be used gives up the selection, but the pointer flags stay, so
  // its look is right if it is enabled again under the pointer.
  if (!interactable) {
    if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == &GetSceneObject()) {
      system->SetSelectedGameObject(nullptr);
    }
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  return m_interactable && CanvasGroup::AllowsInteraction(GetSceneObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  m_targetGraphic = graphic;
  EvaluateAndTransition();
}

void Selectable::SetTransition(Transition transition) {
  m_transition = transition;
  EvaluateAndTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
  m_colors = colors;
  EvaluateAndTransition();
}

// The order of the tests is the priority. A selected control held under the pointer is Pressed; if
// the pointer slides off while held it shows Selected, and returning makes it Pressed again.
// Highlighted shows only on a control that is not selected.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (m_pointerDown && m_pointerInside) return SelectionState::Pressed;
  if (m_hasSelection) return SelectionState::Selected;
  if (m_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
  Graphic* target = TargetGraphic();
  // With no target or with transition None nothing is written, so the renderer keeps the colour it
  // last had.
  if (!target || m_transition != Transition::ColorTint) return;
  Color tint = m_colors.normalColor;
  switch (CurrentSelectionState()) {
    case SelectionState::Normal: tint = m_colors.normalColor; break;
    case SelectionState::Highlighted: tint = m_colors.highlightedColor; break;
    case SelectionState::Pressed: tint = m_colors.pressedColor; break;
    case SelectionState::Selected: tint = m_colors.selectedColor; break;
    case SelectionState::Disabled: tint = m_colors.disabledColor; break;
  }
  target->SetRendererColor(tint * m_colors.colorMultiplier);
}

void Selectable::Select() {
  if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(&GetSceneObject());
}

uint32_t Selectable::HandledUiEvents() const {
  return c_uiPointerEnter | c_uiPointerExit | c_uiPointerDown | c_uiPointerUp | c_uiSelect | c_uiDeselect;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_pointerInside = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_pointerInside = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != 0) return;
  if (IsInteractable()) Select();
  // The press is recorded even when interaction is forbidden. CurrentSelectionState tests Disabled
  // first, so it stays hidden until interaction is allowed again.
  m_pointerDown = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != 0) return;
  // The release clears the press without testing for interaction, so a control disabled while held
  // does not stay pressed.
  m_pointerDown = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData&) {
  m_hasSelection = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData&) {
  m_hasSelection = false;
  EvaluateAndTransition();
}

}  // namespace engine
