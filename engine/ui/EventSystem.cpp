/*
 * Turns the frame's touches or mouse state into UI events. For each pointer, Update refreshes its
 * position and raycast, then handles press and release, then hover, then dragging; each step
 * relies on the one before. What must last between frames (the hovered chain, the pressed object,
 * the drag target, click timing) lives in that pointer's entry in m_pointers. Events reach
 * components through Execute, and the hierarchy helpers climb the parents to find who takes them.
 * Selection is kept apart from the pointers, with its own event data.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Kept in order of enabling, the newest last; entries may refer to destroyed systems.
std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

void Dispatch(UiEventHandler& handler, UiEvent event, PointerEventData& data) {
  switch (event) {
    case c_uiPointerEnter: handler.OnPointerEnter(data); break;
    case c_uiPointerExit: handler.OnPointerExit(data); break;
    case c_uiPointerDown: handler.OnPointerDown(data); break;
    case c_uiPointerUp: handler.OnPointerUp(data); break;
    case c_uiPointerClick: handler.OnPointerClick(data); break;
    case c_uiInitializePotentialDrag: handler.OnInitializePotentialDrag(data); break;
    case c_uiBeginDrag: handler.OnBeginDrag(data); break;
    case c_uiDrag: handler.OnDrag(data); break;
    case c_uiEndDrag: handler.OnEndDrag(data); break;
    case c_uiDrop: handler.OnDrop(data); break;
    case c_uiSelect: handler.OnSelect(data); break;
    case c_uiDeselect: handler.OnDeselect(data); break;
    case c_uiUpdateSelected: handler.OnUpdateSelected(data); break;
  }
}

// Applies the same test as Execute (enabled, and the event's bit is declared), so a lookup finds
// the object that Execute would deliver to.
bool Handles(const SceneObject& object, UiEvent event) {
  for (Component* c : object.Components()) {
    auto* handler = ComponentCast<UiEventHandler>(c);
    if (handler && c->IsActiveAndEnabled() && (handler->HandledUiEvents() & event)) return true;
  }
  return false;
}

// The nearest object that is a or b itself or a parent of both. For Panel/Button/Label and
// Panel/Icon it is Panel; for objects in separate trees it is null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = x->ParentObject()) {
    for (SceneObject* y = b; y; y = y->ParentObject()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

}  // namespace

EventSystem::EventSystem() { SetFrameCallbacks(c_callbackUpdate); }

EventSystem* EventSystem::Current() {
  auto& systems = EnabledSystems();
  // Searches from the back, so when the newest system is disabled the one enabled before it takes
  // over.
  for (size_t i = systems.size(); i-- > 0;) {
    if (EventSystem* s = systems[i].Get()) return s;
  }
  return nullptr;
}

void EventSystem::Awake() {
  UiBehaviour::Awake();
  // ProcessDrag squares the threshold, so a negative value such as -5 would otherwise act like 5.
  if (m_pixelDragThreshold < 0) m_pixelDragThreshold = 0;
}

void EventSystem::OnEnable() {
  auto& systems = EnabledSystems();
  systems.erase(std::remove_if(systems.begin(), systems.end(), [](const Ref<EventSystem>& r) { return !r; }),
                systems.end());
  systems.push_back(this);
}

void EventSystem::OnDisable() {
  auto& systems = EnabledSystems();
  systems.erase(std::remove_if(systems.begin(), systems.end(),
                               [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; }),
                systems.end());
  m_pointers.clear();
}

bool EventSystem::Execute(SceneObject* target, UiEvent event, PointerEventData& data) {
  if (!target) return false;
  // A copy, because a handler may add or remove components on the target while the loop runs.
  const std::vector<Component*> components = target->Components();
  bool handled = false;
  for (Component* c : components) {
    auto* handler = ComponentCast<UiEventHandler>(c);
    if (!handler || !c->IsActiveAndEnabled() || !(handler->HandledUiEvents() & event)) continue;
    // Set before the handler runs: having an enabled handler is what counts, not what it does with
    // the event.
    handled = true;
    Engine::Guard(c, [handler, event, &data] { Dispatch(*handler, event, data); });
  }
  return handled;
}

SceneObject* EventSystem::GetEventHandler(SceneObject* root, UiEvent event) {
  for (SceneObject* o = root; o; o = o->ParentObject()) {
    if (Handles(*o, event)) return o;
  }
  return nullptr;
}

SceneObject* EventSystem::ExecuteHierarchy(SceneObject* root, UiEvent event, PointerEventData& data) {
  for (SceneObject* o = root; o; o = o->ParentObject()) {
    if (Execute(o, event, data)) return o;
  }
  return nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
  // A select or deselect handler that tries to change the selection is refused, which prevents
  // nested changes from leaving m_selected out of step with the events sent.
  if (m_selectionGuard) {
    Log::Error("Attempting to select " + (selected ? selected->Name() : std::string("nothing")) +
                   " while already selecting an object",
               this);
    return;
  }
  if (selected == m_selected.Get()) return;
  m_selectionGuard = true;
  // The old object is still the selected one while it handles its deselect; the new one is already
  // selected when it handles its select. Either may be null, which Execute ignores.
  Execute(m_selected.Get(), c_uiDeselect, m_selectionData);
  m_selected = selected;
  Execute(selected, c_uiSelect, m_selectionData);
  m_selectionGuard = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
  const UiSystem* ui = Engine::Current().FindService<UiSystem>();
  return ui ? ui->RaycastAll(screenPoint) : std::vector<RaycastResult>{};
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const UiSystem* ui = Engine::Current().FindService<UiSystem>();
  if (!ui) return false;
  const InputSystem& input = Input::System();
  if (pointerId == PointerEventData::c_mousePointerId) {
    return input.MousePresent() && ui->IsPointOverUi(input.MousePosition());
  }
  const Touch* touch = input.FindTouch(pointerId);
  // A finger id the input system does not know counts as not over the UI.
  return touch && ui->IsPointOverUi(touch->position);
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  const auto it = m_pointers.find(pointerId);
  return it == m_pointers.end() ? nullptr : &it->second;
}

void EventSystem::Update() {
  if (Current() != this) return;  // only the current system routes input
  const std::vector<Touch> touches = Input::Touches();
  // Touches take precedence: the mouse is not processed in a frame that has any.
  if (!touches.empty()) {
    for (const Touch& touch : touches) ProcessTouch(touch);
  } else if (Input::MousePresent()) {
    ProcessMouse();
  }
  DropVanishedPointers();
  // Comes after the pointers, so an object selected by this frame's press gets its first update in
  // the same frame.
  if (SceneObject* selected = m_selected.Get()) Execute(selected, c_uiUpdateSelected, m_selectionData);
}

void EventSystem::Raycast(PointerEventData& data) const {
  const UiSystem* ui = Engine::Current().FindService<UiSystem>();
  const std::optional<RaycastResult> topmost = ui ? ui->RaycastTopmost(data.position) : std::nullopt;
  // With no UI system or nothing hit, the previous result is replaced by an empty one, so later
  // steps do not act on an old target.
  data.pointerCurrentRaycast = topmost.value_or(RaycastResult{});
}

void EventSystem::ProcessTouch(const Touch& touch) {
  // Has to be checked before the indexing below, which creates the entry.
  const bool created = m_pointers.find(touch.fingerId) == m_pointers.end();
  PointerEventData& data = m_pointers[touch.fingerId];
  data.pointerId = touch.fingerId;
  data.button = 0;
  const bool pressed = touch.phase == TouchPhase::Began;
  const bool canceled = touch.phase == TouchPhase::Canceled;
  const bool released = touch.phase == TouchPhase::Ended || canceled;
  if (pressed || created) {
    // A new entry has no earlier position to measure from. Later, moving from (100, 50) to (104,
    // 53) gives a delta of (4, 3).
    data.delta = Vector2();
  } else {
    data.delta = touch.position - data.position;
  }
  data.position = touch.position;
  Raycast(data);
  ProcessPress(data, pressed, released, canceled);
  if (released) {
    // ProcessPress has already sent the exits for a lifted finger; going on to the hover step
    // would enter the object again. The data reference is dead after this erase.
    m_pointers.erase(touch.fingerId);
    return;
  }
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.object);
  ProcessDrag(data);
}

void EventSystem::ProcessMouse() {
  PointerEventData& data = m_pointers[PointerEventData::c_mousePointerId];
  data.pointerId = PointerEventData::c_mousePointerId;
  data.button = 0;
  const Vector2 position = Input::MousePosition();
  data.delta = position - data.position;
  data.position = position;
  Raycast(data);
  ProcessPress(data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.object);
  // Hover is tracked with the button up or down, but dragging only while it is held.
  if (Input::GetMouseButton(0)) ProcessDrag(data);
}

// Press and release may both be true in one frame; the press half runs first, so a quick tap still
// gives down, up and click in order.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled) {
  SceneObject* currentOverGo = data.pointerCurrentRaycast.object;
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(currentOverGo);
    // Enter events go out before the down event, even for a finger that lands straight on an
    // object.
    if (data.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

    SceneObject* newPressed = ExecuteHierarchy(currentOverGo, c_uiPointerDown, data);
    SceneObject* newClick = GetEventHandler(currentOverGo, c_uiPointerClick);
    // An object that handles clicks but not presses still becomes the pressed object, as the
    // release step compares against it.
    if (!newPressed) newPressed = newClick;
    const float now = Time::UnscaledTime();
    // Presses of the same object at 10.0, 10.2 and 10.6 seconds count 1, 2 and 1: the first gap is
    // under 0.3, the second is not.
    if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < c_multiClickSeconds) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    if (data.pointerPress.Get() != newPressed) data.lastPress = data.pointerPress;
    data.pointerPress = newPressed;
    data.rawPointerPress = currentOverGo;
    data.pointerClick = newClick;
    // The drag target is fixed at the press and stays the same wherever the pointer goes.
    data.pointerDrag = GetEventHandler(currentOverGo, c_uiDrag);
    // Sent before any movement, so a handler can clear useDragThreshold and have the drag start at
    // the first move.
    if (SceneObject* drag = data.pointerDrag.Get()) Execute(drag, c_uiInitializePotentialDrag, data);
  }
  if (released) {
    SceneObject* press = data.pointerPress.Get();
    Execute(press, c_uiPointerUp, data);
    // Looked up again at the release point: sliding off the pressed object before letting go gives
    // no click.
    SceneObject* clickHandler = GetEventHandler(currentOverGo, c_uiPointerClick);
    if (press && press == clickHandler && data.eligibleForClick && !canceled) {
      Execute(press, c_uiPointerClick, data);
    } else if (data.pointerDrag && data.dragging && !canceled) {
      // The drop goes to whatever lies under the pointer, and before the dragged object's
      // end-drag.
      ExecuteHierarchy(currentOverGo, c_uiDrop, data);
    }
    data.eligibleForClick = false;
    // Remembered for counting the next click. When a drag has taken the press away there is
    // nothing to remember, so the next press starts again at 1.
    if (press) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // End-drag goes only to a drag that really began, and its handler still sees dragging as true.
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging) Execute(drag, c_uiEndDrag, data);
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (data.pointerId != PointerEventData::c_mousePointerId) {
      HandlePointerExitAndEnter(data, nullptr);  // a lifted finger is over nothing
    }
  }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  SceneObject* drag = data.pointerDrag.Get();
  // A pointer that did not move this frame sends no drag events.
  if (!drag || data.delta.SqrMagnitude() <= 0.0f) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(m_pixelDragThreshold);
    // Measured from the press position, so slow movement adds up. With a threshold of 10, an
    // offset of (6, 8) gives 36 + 64 = 100 and starts the drag.
    const bool beyond = (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
    if (!data.useDragThreshold || beyond) {
      Execute(drag, c_uiBeginDrag, data);
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // When one object takes both the press and the drag, it keeps its press.
  if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
    // The drag takes over: the pressed object is released and will not be clicked.
    Execute(press, c_uiPointerUp, data);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  Execute(drag, c_uiDrag, data);
}

// Moves the hover from one object to another, telling only the objects whose state changes. Going
// from Panel/A to Panel/B exits A and enters B, while Panel, their common parent, gets neither
// event.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget) {
  SceneObject* oldEnter = data.pointerEnter.Get();
  // The old target may have been destroyed while its parents live on in the hovered list, so the
  // whole list gets its exits before a new chain is entered.
  if (!newEnterTarget || !oldEnter) {
    // Iterates over a copy, so handlers that alter the hovered list do not disturb the loop.
    const std::vector<Ref<SceneObject>> hovered = data.hovered;
    for (const Ref<SceneObject>& h : hovered) Execute(h.Get(), c_uiPointerExit, data);
    data.hovered.clear();
    if (!newEnterTarget) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (oldEnter == newEnterTarget) return;
  SceneObject* common = CommonRoot(oldEnter, newEnterTarget);
  for (SceneObject* o = oldEnter; o && o != common; o = o->ParentObject()) {
    Execute(o, c_uiPointerExit, data);
    auto& hovered = data.hovered;
    hovered.erase(std::remove_if(hovered.begin(), hovered.end(), [o](const Ref<SceneObject>& r) { return r.Get() == o; }),
                  hovered.end());
  }
  // Switched between the two walks: exit handlers still see the old target, enter handlers the new
  // one.
  data.pointerEnter = newEnterTarget;
  for (SceneObject* o = newEnterTarget; o && o != common; o = o->ParentObject()) {
    Execute(o, c_uiPointerEnter, data);
    data.hovered.push_back(o);
  }
}

// Only clears the selection. Pressing a child of the selected object keeps it, since the lookup
// climbs to the same handler; pressing empty space clears it.
void EventSystem::DeselectIfSelectionChanged(SceneObject* currentOverGo) {
  SceneObject* selectHandler = GetEventHandler(currentOverGo, c_uiSelect);
  if (selectHandler != m_selected.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::DropVanishedPointers() {
  const InputSystem& input = Input::System();
  for (auto it = m_pointers.begin(); it != m_pointers.end();) {
    // Finger entries last only while the input system knows the finger, which covers touches that
    // vanish without an ended or canceled phase. The mouse entry stays, keeping its hover and
    // click timing.
    if (it->first != PointerEventData::c_mousePointerId && !input.FindTouch(it->first)) {
      it = m_pointers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
