#pragma once
// Scales the menu body's transform from _from to _to; an overshooting curve scales past the end.
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace VelkorTools::Menus::Transitions {

class Scale : public Transition {
 public:
  static void Describe(engine::TypeBuilder<Scale>& type);

  void Play(Menu& menu, Callback callback) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  float _duration = 0.25f;  // seconds
  engine::AnimationCurve _curve;  // no keys: linear
  engine::Vector3 _from;  // local scales
  engine::Vector3 _to;
};

}  // namespace VelkorTools::Menus::Transitions
