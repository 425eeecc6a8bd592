#pragma once
// How the touch manager reads fingers: the zone that takes touches, the number of finger slots, the
// two-finger mode, the move-type gesture, the drag restriction and the tap and swipe thresholds.
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::TouchInput {

class TouchManagerSettings : public engine::DataAsset {
 public:
  static void Describe(engine::TypeBuilder<TouchManagerSettings>& type);

  bool useRectZone = true;
  bool touchZoneInverse = false;
  engine::Rect touchRectArea{0, 0, 1, 1};  // fractions of the screen size
  int32_t MaxSimultaneousTouch = 1;
  bool overrideDoubleTouchMode = true;
  bool useTwoFingerTouch = false;
  bool useMoveType = false;
  float moveTypeSensitivity = 0.5f;  // 0 to 1
  bool useDragRestriction = false;
  float dragTreshold = 0.1f;         // fraction of the screen size
  float TapTreshold = 0.1f;          // seconds
  float swipeMaxDuration = 1.0f;     // seconds
  float swipeMinLength = 500.0f;     // pixels
};

}  // namespace VelkorTools::TouchInput
