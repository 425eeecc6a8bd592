#pragma once
// Fades the menu body's canvas group and moves its rectangle, each track with its own delay, duration and
// curve; positions are fractions of the body's width and height (measured once when the routine starts).
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector2.h"

namespace VelkorTools::Menus::Transitions {

class MoveAndFade : public Transition {
 public:
  struct MoveFadeProperties {
    static void Describe(engine::TypeBuilder<MoveFadeProperties>& type);
    // Seconds from the start to the end of the later track.
    float TotalDuration() const;

    float FromAlpha = 0.0f;
    float ToAlpha = 1.0f;
    float FadeDelay = 0.0f;
    float FadeDuration = 0.25f;
    engine::AnimationCurve FadeCurve;  // factor kept within 0 … 1
    float MoveDelay = 0.0f;
    float MoveDuration = 0.25f;
    engine::AnimationCurve MoveCurve;  // may overshoot
    engine::Vector2 FromPosition;
    engine::Vector2 ToPosition;
  };

  static void Describe(engine::TypeBuilder<MoveAndFade>& type);

  void Play(Menu& menu, Callback callback) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  MoveFadeProperties _moveFadeProperties;
};

}  // namespace VelkorTools::Menus::Transitions
