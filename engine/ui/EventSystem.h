#pragma once
// Routes pointers to the UI. Each frame the current event system turns the frame's touches (or, with no
// touch, the mouse as pointer -1) into UI events: enter and exit as a pointer moves over graphics; down on
// press; a click when it is released over the object that took the press; and once it has moved past the
// drag threshold, begin-drag, drag and end-drag to the object that takes drags (a drag steals the press,
// so no click follows). It also keeps the selected object (a pressed selectable), which gets a
// per-frame update while selected (input fields read typed text there).
//
// Events go to the nearest object, from the topmost graphic under the pointer up its parents, that has an
// enabled handler for them (see UiEventHandler). It runs before ordinary components in the update phase.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

template <class T> class TypeBuilder;

struct Touch;

class EventSystem : public UiBehaviour {
 public:
  static constexpr int c_executionOrder = -2000;  // before game components, so UI clicks land first
  static constexpr float c_multiClickSeconds = 0.3f;

  EventSystem();

  // The most recently enabled event system, or null.
  static EventSystem* Current();

  // Pixels a pointer moves before a drag starts.
  int PixelDragThreshold() const { return m_pixelDragThreshold; }
  void SetPixelDragThreshold(int pixels) { m_pixelDragThreshold = pixels < 0 ? 0 : pixels; }

  SceneObject* CurrentSelectedGameObject() const { return m_selected.Get(); }
  // Deselects the current object and selects this one (null clears the selection).
  void SetSelectedGameObject(SceneObject* selected);

  // Whether a graphic that takes pointers lies under that pointer now (a finger id, or -1 for the mouse).
  bool IsPointerOverGameObject(int pointerId = PointerEventData::c_mousePointerId) const;
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
  // The state of a pointer the system is tracking, or null.
  const PointerEventData* PointerData(int pointerId) const;

  // Sends the event to every enabled handler for it on the target; false when there is none.
  static bool Execute(SceneObject* target, UiEvent event, PointerEventData& data);
  // From root up its parents: the first object that handles the event, which then gets it.
  static SceneObject* ExecuteHierarchy(SceneObject* root, UiEvent event, PointerEventData& data);
  // From root up its parents: the first object that handles the event.
  static SceneObject* GetEventHandler(SceneObject* root, UiEvent event);

  static void Describe(TypeBuilder<EventSystem>& type);
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ProcessTouch(const Touch& touch);
  void ProcessMouse();
  void Raycast(PointerEventData& data) const;
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget);
  void DeselectIfSelectionChanged(SceneObject* currentOverGo);
  void DropVanishedPointers();

  int m_pixelDragThreshold = 10;
  std::map<int, PointerEventData> m_pointers;
  Ref<SceneObject> m_selected;
  PointerEventData m_selectionData;
  bool m_selectionGuard = false;
};

}  // namespace engine
