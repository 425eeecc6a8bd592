/*
 * Keeps one swipe as two points and three state flags, and works out angle, length and direction
 * only when the swipe ends. Start, End and Cancel rewrite the flags; the static helpers turn two
 * points into an angle and an angle into a sector. End relies on the point stored by Start.
 */
#include "VelkorTools/TouchInput/SwipeInfo.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::TouchInput {

void SwipeInfo::Describe(engine::TypeBuilder<SwipeInfo>& type) {
  type.Name("VelkorTools.TouchInput.SwipeInfo");
  type.Enum<Direction>("Direction", {{"UP", 0}, {"RIGHT", 1}, {"DOWN", 2}, {"LEFT", 3}});
  type.Field("id", &SwipeInfo::id);
  type.Field("start", &SwipeInfo::start);
  type.Field("end", &SwipeInfo::end);
  type.Field("angle", &SwipeInfo::angle);
  type.Field("length", &SwipeInfo::length);
  type.Field("direction", &SwipeInfo::direction);
  type.Field("started", &SwipeInfo::started);
  type.Field("ended", &SwipeInfo::ended);
  type.Field("cancelled", &SwipeInfo::cancelled);
}

void SwipeInfo::Start(int32_t fingerId, const engine::Vector2& position) {
  id = fingerId;
  start = position;
  started = true;
  // The end point, angle, length and direction still hold the previous swipe's values until End
  // runs.
  ended = false;
  cancelled = false;
}

void SwipeInfo::End(const engine::Vector2& position) {
  started = false;
  ended = true;
  // Stored before the calls below, because Angle and Length both read the start and end members.
  end = position;
  angle = Angle();
  length = Length();
  direction = DirectionOf(angle);
}

void SwipeInfo::Cancel() {
  started = false;
  ended = false;
  // End leaves this flag alone, so it lasts until the next Start. The touch manager needs that:
  // after a cancel the start point is zero, and a later End measures its length from the origin.
  cancelled = true;
  start = engine::Vector2();
  end = engine::Vector2();
  angle = 0.0f;
}

float SwipeInfo::AngleOf(const engine::Vector2& from, const engine::Vector2& to) {
  const engine::Vector2 way = to - from;
  if (way.SqrMagnitude() == 0.0f) return 0.0f;
  // The angle from up, taken the other way round when the swipe goes left. Worked out in double so the
  // sector borders (45°, 135°…) come out exact for diagonal swipes.
  double degrees = std::atan2(static_cast<double>(way.x), static_cast<double>(way.y)) * (180.0 / 3.14159265358979323846);
  // A swipe straight left, (-1, 0), gives -90 and becomes 270, which is LEFT.
  if (degrees < 0.0) degrees += 360.0;
  const float angle = static_cast<float>(degrees);
  // A tiny negative angle plus 360 can round up to 360 as a float; folding it to 0 keeps the range
  // half open.
  return angle >= 360.0f ? 0.0f : angle;
}

float SwipeInfo::Length() const { return engine::Vector2::Distance(start, end); }

SwipeInfo::Direction SwipeInfo::DirectionOf(float angle) {
  // The up sector wraps through 0, so it needs two tests joined by "or". The later tests check
  // only an upper bound: 45 is RIGHT, 135 is DOWN, 315 is UP again.
  if (angle >= 315.0f || angle < 45.0f) return Direction::UP;
  if (angle < 135.0f) return Direction::RIGHT;
  if (angle < 225.0f) return Direction::DOWN;
  return Direction::LEFT;
}

const char* SwipeInfo::DirectionName(Direction direction) {
  switch (direction) {
    case Direction::UP: return "UP";
    case Direction::RIGHT: return "RIGHT";
    case Direction::DOWN: return "DOWN";
    case Direction::LEFT: return "LEFT";
  }
  return "UP";
}

}  // namespace VelkorTools::TouchInput
