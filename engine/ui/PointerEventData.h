#pragma once
// What the event system knows about one pointer (a finger, or the mouse as pointer -1) while it is down and
// moving: where it is, where it was pressed, and which objects it is over, pressing and dragging. Handlers
// receive it with each event.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

struct PointerEventData {
  static constexpr int c_mousePointerId = -1;

  int pointerId = 0;
  int button = 0;                        // 0 left (fingers are always 0)
  Vector2 position;                      // pixels from the bottom-left
  Vector2 delta;                         // since the previous frame
  Vector2 pressPosition;
  float clickTime = 0.0f;                // unscaled time of the last press
  int clickCount = 0;                    // presses on the same object in quick succession
  bool eligibleForClick = false;         // a release now would click
  bool dragging = false;
  bool useDragThreshold = true;          // a handler may clear it in its potential-drag callback
  RaycastResult pointerCurrentRaycast;   // topmost graphic under the pointer this frame
  RaycastResult pointerPressRaycast;     // ... when it was pressed
  Ref<SceneObject> pointerEnter;         // the object the pointer is over
  Ref<SceneObject> pointerPress;         // the object that took the press
  Ref<SceneObject> rawPointerPress;      // the object under the pointer at the press
  Ref<SceneObject> lastPress;
  Ref<SceneObject> pointerDrag;          // the object that takes the drag
  Ref<SceneObject> pointerClick;
  std::vector<Ref<SceneObject>> hovered; // the pointer's object and its parents it entered
  bool used = false;                     // a handler may mark the event as used
};

}  // namespace engine
