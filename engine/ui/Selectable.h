#pragma once
// Base of the controls a pointer works (buttons, toggles, sliders, input fields, dropdowns, scroll bars):
// interactable or not (canvas groups above can forbid it too), a look per state — normal, highlighted
// (pointer over it), pressed, selected, disabled — tinted onto its target graphic's renderer colour, and
// selection when pressed.
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

template <class T> class TypeBuilder;

class Graphic;

class Selectable : public UiBehaviour, public UiEventHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  // Its own flag and every canvas group above allow interaction.
  bool IsInteractable() const;

  // The graphic the state tint goes to; the graphic on the same object when none is set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  Transition GetTransition() const { return m_transition; }
  void SetTransition(Transition transition);
  const ColorBlock& Colors() const { return m_colors; }
  void SetColors(const ColorBlock& colors);

  SelectionState CurrentSelectionState() const;
  // Makes this the event system's selected object.
  void Select();

  uint32_t HandledUiEvents() const override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnSelect(PointerEventData& data) override;
  void OnDeselect(PointerEventData& data) override;

  static void Describe(TypeBuilder<Selectable>& type);
 protected:
  void OnEnable() override { EvaluateAndTransition(); }
  void OnDisable() override;
  void OnCanvasGroupChanged() override { EvaluateAndTransition(); }
  // Applies the look of the current state.
  void EvaluateAndTransition();
  bool IsPointerInside() const { return m_pointerInside; }
  bool IsPointerDown() const { return m_pointerDown; }

 private:
  bool m_interactable = true;
  Ref<Graphic> m_targetGraphic;  // empty: the graphic on the same object
  Transition m_transition = Transition::ColorTint;
  ColorBlock m_colors;
  bool m_pointerInside = false;
  bool m_pointerDown = false;
  bool m_hasSelection = false;
};

}  // namespace engine
