#pragma once
// Fades the menu body's canvas group and scales its transform, each track with its own delay, duration
// and curve: by default the body grows from nothing to full size while it fades in.
#include "VelkorTools/Menus/Transitions/Transition.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace VelkorTools::Menus::Transitions {

class Pop : public Transition {
 public:
  struct PopProperties {
    static void Describe(engine::TypeBuilder<PopProperties>& type);
    // Seconds from the start to the end of the later track.
    float TotalDuration() const;

    float FromAlpha = 0.0f;
    float ToAlpha = 1.0f;
    float FadeDelay = 0.0f;
    float FadeDuration = 0.25f;
    engine::AnimationCurve FadeCurve;  // factor kept within 0 … 1
    float ScaleDelay = 0.0f;
    float ScaleDuration = 0.25f;
    engine::AnimationCurve ScaleCurve;  // may overshoot
    engine::Vector3 FromScale;
    engine::Vector3 ToScale{1.0f, 1.0f, 1.0f};
  };

  static void Describe(engine::TypeBuilder<Pop>& type);

  void Play(Menu& menu, Callback callback) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  PopProperties _popProperties;
};

}  // namespace VelkorTools::Menus::Transitions
