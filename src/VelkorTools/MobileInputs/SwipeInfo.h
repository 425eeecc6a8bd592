#pragma once
// The mobile poller's swipe record: the touch manager's record, started without a finger id since the
// poller follows the first finger only (its id stays 0). Angles are clockwise from screen up, in
// [0, 360); points are pixels.
#include "VelkorTools/TouchInput/SwipeInfo.h"
#include "engine/math/Vector2.h"

namespace VelkorTools::MobileInputs {

class SwipeInfo : public TouchInput::SwipeInfo {
 public:
  void Start(const engine::Vector2& position) { TouchInput::SwipeInfo::Start(0, position); }
};

}  // namespace VelkorTools::MobileInputs
