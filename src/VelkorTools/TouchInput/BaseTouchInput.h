#pragma once
// A ready-made touch listener: while enabled it listens to the shared touch manager's down, up, tap, held
// and swipe events.
#include "VelkorTools/TouchInput/FingerTouch.h"
#include "VelkorTools/TouchInput/SwipeInfo.h"
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::TouchInput {

class BaseTouchInput : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BaseTouchInput>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnDown(const FingerTouch& finger) = 0;
  virtual void OnHeld(const FingerTouch& finger) = 0;
  virtual void OnUp(const FingerTouch& finger) = 0;
  virtual void OnTap(const FingerTouch& finger) = 0;
  virtual void OnSwipe(const SwipeInfo& swipe) = 0;
};

}  // namespace VelkorTools::TouchInput
