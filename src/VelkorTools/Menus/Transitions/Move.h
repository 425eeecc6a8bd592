#pragma once
// Moves the menu body's rectangle from _from to _to, both fractions of the body's width and height
// (measured once when the routine starts); an overshooting curve moves past the end.
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector2.h"

namespace VelkorTools::Menus::Transitions {

class Move : public Transition {
 public:
  static void Describe(engine::TypeBuilder<Move>& type);

  void Play(Menu& menu, Callback callback) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  float _duration = 0.25f;  // seconds
  engine::AnimationCurve _curve;  // no keys: linear
  engine::Vector2 _from;  // fractions of the body's width and height
  engine::Vector2 _to;
};

}  // namespace VelkorTools::Menus::Transitions
