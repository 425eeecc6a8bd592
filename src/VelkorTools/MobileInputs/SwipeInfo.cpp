/*
 * Records one swipe: Start stores the first point and clears the outcome flags, then End stores
 * the last point and derives angle, length and direction, or Cancel abandons it.
 */
#include "VelkorTools/MobileInputs/SwipeInfo.h"

#include "VelkorTools/TouchInput/SwipeInfo.h"

namespace VelkorTools::MobileInputs {

void SwipeInfo::Start(const engine::Vector2& position) {
  start = position;
  started = true;
  ended = false;
  cancelled = false;
}

void SwipeInfo::End(const engine::Vector2& position) {
  end = position;
  started = false;
  ended = true;
  angle = Angle();
  length = Length();
  // The same sectors as the touch manager's swipes.
  direction = static_cast<Direction>(TouchInput::SwipeInfo::DirectionOf(angle));
}

void SwipeInfo::Cancel() {
  started = false;
  ended = false;
  // Stays set until the next Start, so an End that follows a cancel does not pass for a completed
  // swipe.
  cancelled = true;
  start = engine::Vector2();
  end = engine::Vector2();
  angle = 0.0f;
}

float SwipeInfo::Angle() const { return TouchInput::SwipeInfo::AngleOf(start, end); }

float SwipeInfo::Length() const { return engine::Vector2::Distance(start, end); }

const char* SwipeInfo::DirectionName(Direction direction) {
  return TouchInput::SwipeInfo::DirectionName(static_cast<TouchInput::SwipeInfo::Direction>(direction));
}

}  // namespace VelkorTools::MobileInputs
