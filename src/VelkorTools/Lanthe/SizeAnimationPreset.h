#pragma once
// A stored size animation: per-axis curves, a duration, looping and how curve values make the scale.
#include "engine/anim/AnimationCurve.h"
#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Per-axis scale curves over normalised time (0 to 1).
struct SizeAnimationCurve {
  engine::AnimationCurve x;
  engine::AnimationCurve y;
  engine::AnimationCurve z;
  static void Describe(engine::TypeBuilder<SizeAnimationCurve>& type);
};

class SizeAnimationPreset : public engine::DataAsset {
 public:
  // ADD: rest scale + curve × intensity; APPLY: curve × intensity; MULTIPLY: curve × rest scale × intensity.
  enum class Mode : int32_t { ADD = 0, APPLY = 1, MULTIPLY = 2 };

  static void Describe(engine::TypeBuilder<SizeAnimationPreset>& type);

  SizeAnimationCurve curve;
  float duration = 1.0f;  // seconds of one run at speed 1
  bool loop = true;
  Mode mode = Mode::ADD;
};
