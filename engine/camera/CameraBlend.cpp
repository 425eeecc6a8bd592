/*
 * Turns progress through a blend into the incoming camera's weight. A definition is asked with a
 * fraction, a running blend works out its own from timeInBlend and duration, and both go through
 * StyleWeight, so they follow the same shapes. The Describe functions name the settings' fields
 * for the type registry.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"


namespace engine {

namespace {

constexpr float c_steepSlope = 1.5708f;  // about a quarter turn: the slope of the hard styles' fast end

// A Hermite segment from (0, 0) to (1, 1) leaving with slope m0 and arriving with slope m1.
float Segment(float t, float m0, float m1) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // With both slopes 0, t = 0.25 gives 0.1875 - 0.03125 = 0.156; m0 = 1 adds 0.141 and makes it
  // 0.297.
  return (t3 - 2.0f * t2 + t) * m0 + (-2.0f * t3 + 3.0f * t2) + (t3 - t2) * m1;
}

float StyleWeight(CameraBlendStyle style, const AnimationCurve& curve, float t) {
  // timeInBlend may run past duration or be rewritten below 0, where the cubic would leave [0, 1].
  t = std::clamp(t, 0.0f, 1.0f);
  switch (style) {
    case CameraBlendStyle::Cut: return 1.0f;
    case CameraBlendStyle::EaseInOut: return Segment(t, 0.0f, 0.0f);
    case CameraBlendStyle::EaseIn: return Segment(t, 1.0f, 0.0f);
    case CameraBlendStyle::EaseOut: return Segment(t, 0.0f, 1.0f);
    case CameraBlendStyle::HardIn: return Segment(t, 0.0f, c_steepSlope);
    case CameraBlendStyle::HardOut: return Segment(t, c_steepSlope, 0.0f);
    case CameraBlendStyle::Linear: return t;
    case CameraBlendStyle::Custom: return std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
  }
  return t;
}

}  // namespace

float CameraBlendDefinition::Weight(float t) const { return StyleWeight(style, curve, t); }

float CameraBlend::Weight() const {
  // Written this way round so that NaN counts as finished too, and the division never sees a zero.
  if (!(duration > 0.0f)) return 1.0f;
  return StyleWeight(style, curve, timeInBlend / duration);
}

void CameraBlendDefinition::Describe(TypeBuilder<CameraBlendDefinition>& type) {
  type.Name("engine.CameraBlendDefinition");
  type.Field("style", &CameraBlendDefinition::style);
  type.Field("time", &CameraBlendDefinition::time);
  type.Field("curve", &CameraBlendDefinition::curve);
}

void CameraBlendRule::Describe(TypeBuilder<CameraBlendRule>& type) {
  type.Name("engine.CameraBlendRule");
  type.Field("from", &CameraBlendRule::from);
  type.Field("to", &CameraBlendRule::to);
  type.Field("blend", &CameraBlendRule::blend);
}

}  // namespace engine
