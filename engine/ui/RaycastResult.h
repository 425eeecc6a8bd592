#pragma once
// A graphic under a screen point. Results are ordered topmost first; the pointers are valid for the frame.
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

struct RaycastResult {
  SceneObject* object = nullptr;  // the graphic's object
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;       // the canvas that sorts it
  int sortingOrder = 0;
  int batch = 0;                  // canvas draw order (higher is on top)
  int depth = 0;                  // order inside the canvas (higher is on top)
  Vector2 screenPosition;

  bool IsValid() const { return object != nullptr; }
};

}  // namespace engine
