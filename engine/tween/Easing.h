#pragma once
// Ease functions: map the normalised time of a tween (0 to 1) to its interpolation factor (0 at the start,
// 1 at the end; Back and Elastic overshoot in between).
namespace engine {

enum class Ease {
  Unset = 0,  // no ease chosen: the library's default, Easing::c_defaultEase
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  // What a tween uses when no ease is given: fast at first, slowing into the end value.
  static constexpr Ease c_defaultEase = Ease::OutQuad;
  // The overshoot of the Back eases (about 10 %).
  static constexpr float c_backOvershoot = 1.70158f;

  // The factor at normalised time t; t is clamped to [0, 1].
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
