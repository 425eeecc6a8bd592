#pragma once
// One finger on the screen during one frame, as the input system reports it.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;               // stable for the life of the press
  Vector2 position;               // pixels from the bottom-left corner
  Vector2 rawPosition;            // where the press began
  Vector2 deltaPosition;          // movement since the previous frame
  float deltaTime = 0.0f;         // unscaled seconds since the position last changed
  int tapCount = 1;               // 2 for the second tap of a double tap, and so on
  TouchPhase phase = TouchPhase::Began;
};

const char* TouchPhaseName(TouchPhase phase);

}  // namespace engine
