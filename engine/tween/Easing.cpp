/*
 * Turns a normalised time into an interpolation factor. Evaluate clamps the time, swaps Unset for
 * the default ease and picks one formula per ease; the power and bounce families go through the
 * helpers above it, the rest are written in place. Out forms mirror the In forms as 1 - In(1 - t),
 * and InOut forms join two half-size halves that meet at 0.5. There is no state, so equal input
 * gives equal output.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {

namespace {

constexpr float c_pi = 3.14159265358979f;

// Four parabolas that meet at 1, because n equals d squared: at t = 1/d the first gives n / (d *
// d) = 1. The later arcs dip to 0.75, 0.9375 and 0.984375 at their centres, so changing one
// constant breaks the joins.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In, Out and InOut of a power curve t^n.
float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
float InOutPower(float t, int n) {
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                  : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
  // The clamp also keeps the square roots of the Circ eases from getting a negative argument.
  if (t > 1.0f) t = 1.0f;
  constexpr float c1 = c_backOvershoot;
  constexpr float c2 = c1 * 1.525f;
  constexpr float c3 = c1 + 1.0f;
  // Elastic periods: c4 makes one swing last 0.3 of the time, c5 0.225 for the InOut form.
  constexpr float c4 = 2.0f * c_pi / 3.0f;
  constexpr float c5 = 2.0f * c_pi / 4.5f;
  switch (ease == Ease::Unset ? c_defaultEase : ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * c_pi / 2.0f);
    case Ease::OutSine: return std::sin(t * c_pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(c_pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // The formula alone would give 2^-10, about 0.001, at t = 0, so the end is pinned; OutExpo has
    // the same gap at t = 1.
    case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
    case Ease::OutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
    case Ease::InOutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                      : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f + 1.0f;
    // Since c3 is c1 + 1 the curve ends at 1; on the way it goes below 0, to about -0.088 at t =
    // 0.5.
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) return (4.0f * t * t * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c2 + 1.0f) * u + c2) + 2.0f) / 2.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enumerators, which then plays as linear.
  return t;
}

}  // namespace engine
