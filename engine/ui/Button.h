#pragma once
// A button: a click (press and release over it) runs its click listeners while it is active and
// interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T> class TypeBuilder;

class Button : public Selectable {
 public:
  Event<>& OnClick() { return m_onClick; }
  // Clicks it from code: the listeners run when it is active and interactable.
  void Press();

  uint32_t HandledUiEvents() const override { return Selectable::HandledUiEvents() | c_uiPointerClick; }
  void OnPointerClick(PointerEventData& data) override;

  static void Describe(TypeBuilder<Button>& type);
 private:
  Event<> m_onClick;
};

}  // namespace engine
