#pragma once
// An on/off switch: a click flips it while it is active and interactable. Its graphic (a check mark) shows
// only while it is on. The change event runs on every real change, from a click or from code, unless set
// without notifying.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T> class TypeBuilder;

class Toggle : public Selectable {
 public:
  enum class ToggleTransition { None, Fade };

  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Event<bool>& OnValueChanged() { return m_onValueChanged; }

  Graphic* CheckGraphic() const { return m_graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  ToggleTransition GetToggleTransition() const { return m_toggleTransition; }
  void SetToggleTransition(ToggleTransition transition) { m_toggleTransition = transition; }

  uint32_t HandledUiEvents() const override { return Selectable::HandledUiEvents() | c_uiPointerClick; }
  void OnPointerClick(PointerEventData& data) override;

  static void Describe(TypeBuilder<Toggle>& type);
 protected:
  void OnEnable() override;

 private:
  void Set(bool on, bool notify);
  void ShowCheck();

  bool m_isOn = true;
  Ref<Graphic> m_graphic;
  ToggleTransition m_toggleTransition = ToggleTransition::Fade;
  Event<bool> m_onValueChanged;
};

}  // namespace engine
