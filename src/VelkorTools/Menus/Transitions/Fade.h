#pragma once
// Fades the menu body's canvas group from _fromAlpha to _toAlpha (the curve's factor kept within 0 … 1).
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/anim/AnimationCurve.h"

namespace VelkorTools::Menus::Transitions {

class Fade : public Transition {
 public:
  static void Describe(engine::TypeBuilder<Fade>& type);

  void Play(Menu& menu, Callback callback) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  float _duration = 0.25f;  // seconds
  float _fromAlpha = 0.0f;
  float _toAlpha = 1.0f;
  engine::AnimationCurve _curve;  // no keys: linear
};

}  // namespace VelkorTools::Menus::Transitions
