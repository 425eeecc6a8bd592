#pragma once
// A component that receives UI events. It says which events it handles; the event system sends each event
// to the nearest object, from the one under the pointer up its parents, that has an enabled handler for it.
#include <cstdint>

#include "engine/ui/PointerEventData.h"

namespace engine {

enum UiEvent : uint32_t {
  c_uiPointerEnter = 1u << 0,
  c_uiPointerExit = 1u << 1,
  c_uiPointerDown = 1u << 2,
  c_uiPointerUp = 1u << 3,
  c_uiPointerClick = 1u << 4,
  c_uiInitializePotentialDrag = 1u << 5,
  c_uiBeginDrag = 1u << 6,
  c_uiDrag = 1u << 7,
  c_uiEndDrag = 1u << 8,
  c_uiDrop = 1u << 9,
  c_uiSelect = 1u << 10,
  c_uiDeselect = 1u << 11,
  c_uiUpdateSelected = 1u << 12,  // every frame, to the selected object
};

class UiEventHandler {
 public:
  virtual ~UiEventHandler() = default;

  // The UiEvent bits this handler takes.
  virtual uint32_t HandledUiEvents() const = 0;

  virtual void OnPointerEnter(PointerEventData& /*data*/) {}
  virtual void OnPointerExit(PointerEventData& /*data*/) {}
  virtual void OnPointerDown(PointerEventData& /*data*/) {}
  virtual void OnPointerUp(PointerEventData& /*data*/) {}
  virtual void OnPointerClick(PointerEventData& /*data*/) {}
  virtual void OnInitializePotentialDrag(PointerEventData& /*data*/) {}
  virtual void OnBeginDrag(PointerEventData& /*data*/) {}
  virtual void OnDrag(PointerEventData& /*data*/) {}
  virtual void OnEndDrag(PointerEventData& /*data*/) {}
  virtual void OnDrop(PointerEventData& /*data*/) {}
  virtual void OnSelect(PointerEventData& /*data*/) {}
  virtual void OnDeselect(PointerEventData& /*data*/) {}
  virtual void OnUpdateSelected(PointerEventData& /*data*/) {}
};

}  // namespace engine
