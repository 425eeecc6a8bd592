#pragma once
// Only waits: `duration` seconds of game time (a later frame even for 0), then completes.
#include "VelkorTools/Menus/Transitions/Transition.h"

namespace VelkorTools::Menus::Transitions {

class Wait : public Transition {
 public:
  static void Describe(engine::TypeBuilder<Wait>& type);

  void Play(Menu& menu, Callback callback) override;
  void SetToFrom(Menu& menu) override { StopRunning(menu); }
  void SetToTo(Menu& menu) override { StopRunning(menu); }

  float duration = 0.25f;  // seconds
};

}  // namespace VelkorTools::Menus::Transitions
