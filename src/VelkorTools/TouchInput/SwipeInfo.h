#pragma once
// The touch manager's one swipe record: started at a press, ended at the release or cancelled when the
// press lasts too long. Angles are clockwise from screen up, in [0, 360).
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::TouchInput {

class SwipeInfo {
 public:
  enum class Direction : int32_t { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

  static void Describe(engine::TypeBuilder<SwipeInfo>& type);

  void Start(int32_t fingerId, const engine::Vector2& position);
  void End(const engine::Vector2& position);
  // Stops timing and forgets the points.
  void Cancel();
  // The direction of end − start, clockwise from up; 0 when the points coincide.
  float Angle() const { return AngleOf(start, end); }
  static float AngleOf(const engine::Vector2& from, const engine::Vector2& to);
  float Length() const;
  // The sector of an angle: [315, 45) up, [45, 135) right, [135, 225) down, the rest left.
  static Direction DirectionOf(float angle);
  // "UP", "RIGHT", "DOWN" or "LEFT".
  static const char* DirectionName(Direction direction);

  int32_t id = 0;
  engine::Vector2 start;
  engine::Vector2 end;
  float angle = 0.0f;
  float length = 0.0f;
  Direction direction = Direction::UP;
  bool started = false;
  bool ended = false;
  bool cancelled = false;
};

}  // namespace VelkorTools::TouchInput
