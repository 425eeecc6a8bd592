#pragma once
// Blends between virtual cameras: how a brain goes from one camera to the next.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/camera/CameraLens.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;
template <class T>
class TypeBuilder;

// The shape of a blend, as the weight of the incoming camera over the blend's time.
enum class CameraBlendStyle {
  Cut = 0,        // no blend: the incoming camera at once
  EaseInOut = 1,  // eases out of the outgoing camera and into the incoming one
  EaseIn = 2,     // leaves the outgoing camera at an even pace and eases into the incoming one
  EaseOut = 3,    // eases out of the outgoing camera and arrives at an even pace
  HardIn = 4,     // eases out of the outgoing camera and arrives fast
  HardOut = 5,    // leaves fast and eases into the incoming camera
  Linear = 6,     // an even pace throughout
  Custom = 7,     // the definition's curve, over normalised time, its value clamped to [0, 1]
};

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;      // seconds
  AnimationCurve curve;   // for Custom

  bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
  // Weight of the incoming camera at fraction t (0 to 1) of the blend.
  float Weight(float t) const;
  static void Describe(TypeBuilder<CameraBlendDefinition>& type);
};

// A blend for one pair of cameras, by the names of their objects; an empty name matches any camera.
struct CameraBlendRule {
  std::string from;
  std::string to;
  CameraBlendDefinition blend;
  static void Describe(TypeBuilder<CameraBlendRule>& type);
};

// A blend in progress. timeInBlend and duration may be rewritten while it runs.
struct CameraBlend {
  Ref<VirtualCamera> from;  // the outgoing camera; empty when blending from a frozen pose
  CameraPose fromPose;      // the outgoing pose when `from` is empty or gone
  Ref<VirtualCamera> to;
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  AnimationCurve curve;     // for Custom
  float timeInBlend = 0.0f; // seconds
  float duration = 0.0f;    // seconds

  bool IsComplete() const { return !(timeInBlend < duration); }
  // Weight of the incoming camera now.
  float Weight() const;
};

}  // namespace engine
