/*
 * Compares the two fingers' present positions with those of the previous frame and leaves the
 * change in distance and angle in static fields. Callers run CalculatePinch first and then read
 * the results, which hold until the next call. Pinch and turn are judged separately, so one can be
 * reported while the other is 0.
 */
#include "VelkorTools/TouchInput/PinchDetector.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace VelkorTools::TouchInput {
namespace {

// Counter-clockwise from screen right, in [0, 360).
float AngleOfPair(const engine::Vector2& p1, const engine::Vector2& p2) {
  const float angle = engine::Vector2::Angle(p2 - p1, engine::Vector2(1, 0));
  // Vector2.Angle is unsigned, from 0 to 180, so a second point below the first is mirrored:
  // straight down measures 90 and becomes 270.
  return p2.y < p1.y ? 360.0f - angle : angle;
}

}  // namespace

void PinchDetector::CalculatePinch() {
  // Cleared before the early returns, so a frame without a gesture doesn't repeat the last one's
  // values.
  turnAngleDelta = 0.0f;
  turnAngle = 0.0f;
  pinchDistanceDelta = 0.0f;
  pinchDistance = 0.0f;
  if (engine::Input::TouchCount() != 2) return;
  const engine::Touch a = engine::Input::GetTouch(0);
  const engine::Touch b = engine::Input::GetTouch(1);
  if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return;
  const engine::Vector2 previousA = a.position - a.deltaPosition;
  const engine::Vector2 previousB = b.position - b.deltaPosition;

  pinchDistance = engine::Vector2::Distance(a.position, b.position);
  pinchDistanceDelta = pinchDistance - engine::Vector2::Distance(previousA, previousB);
  // A change from 100 to 104 pixels gives distance 104 and delta 4. From 100 to 100.05 is within
  // the threshold, so both become 0, though the fingers are still apart.
  if (std::fabs(pinchDistanceDelta) <= minPinchDistance) {
    pinchDistance = 0.0f;
    pinchDistanceDelta = 0.0f;
  }

  turnAngle = AngleOfPair(a.position, b.position);
  // DeltaAngle takes the short way round: from 359 to 1 degrees is 2, not -358. The threshold is
  // tested on that raw value, and the ratio then makes it about 3.14.
  turnAngleDelta = engine::Mathf::DeltaAngle(AngleOfPair(previousA, previousB), turnAngle);
  if (std::fabs(turnAngleDelta) > minTurnAngle) {
    turnAngleDelta *= pinchTurnRatio;
  } else {
    turnAngle = 0.0f;
    turnAngleDelta = 0.0f;
  }
}

}  // namespace VelkorTools::TouchInput
