#pragma once
// The mobile poller's swipe record: the touch manager's record without a finger id. Angles are clockwise
// from screen up, in [0, 360); points are pixels.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace VelkorTools::MobileInputs {

class SwipeInfo {
 public:
  enum class Direction : int32_t { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

  void Start(const engine::Vector2& position);
  // Ends at the position and works out angle, length and direction.
  void End(const engine::Vector2& position);
  // Stops timing and forgets the points.
  void Cancel();
  float Angle() const;
  float Length() const;
  static const char* DirectionName(Direction direction);

  engine::Vector2 start;
  engine::Vector2 end;
  float angle = 0.0f;
  float length = 0.0f;
  Direction direction = Direction::UP;
  bool started = false;
  bool ended = false;
  bool cancelled = false;
};

}  // namespace VelkorTools::MobileInputs
