#pragma once
// The routines the transition kinds hand to the menu manager. Timed tracks run on the unscaled clock, one
// step per frame, the first step inside the call that starts them; the wait runs on the game clock.
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace VelkorTools::Menus::Transitions {

class TransitionRoutines {
 public:
  using Callback = std::function<void()>;

  // One animated value: `at(u)` applies start + (end − start) × u, `end()` the end value exactly.
  struct Track {
    float delay = 0.0f;     // seconds after the routine's start
    float duration = 0.0f;  // seconds
    engine::AnimationCurve curve;
    bool clampFactor = false;  // keep u within 0 … 1 (alpha), or let a curve overshoot (moves, scales)
    std::function<void(float)> at;
    std::function<void()> end;
  };

  // The tracks of the kinds; each one skips its writes once its target is gone.
  static Track Alpha(engine::Ref<engine::CanvasGroup> group, float from, float to, float delay, float duration,
                     const engine::AnimationCurve& curve);
  // With zeroDepth, the anchored position's depth is set to 0 as well.
  static Track AnchoredPosition(engine::Ref<engine::RectTransform> rect, engine::Vector2 from, engine::Vector2 to,
                                float delay, float duration, const engine::AnimationCurve& curve, bool zeroDepth);
  static Track LocalScale(engine::Ref<engine::Transform> transform, engine::Vector3 from, engine::Vector3 to,
                          float delay, float duration, const engine::AnimationCurve& curve);

  // The track from its start value (applied at once) to its end, then the completion.
  static engine::Routine Single(Track track, Callback completion);
  // Two tracks side by side, each waiting for its delay with its start value; the routine lasts as long
  // as the later one, then applies both end values and calls the completion.
  static engine::Routine Double(Track first, Track second, Callback completion);
  // seconds of game time (a later frame even for 0), then the completion.
  static engine::Routine Wait(float seconds, Callback completion);

 private:
  // Applies the track's value at unscaled time `now` of a routine started at `t0`; nothing before its delay.
  static void Advance(const Track& track, double t0, double now);
};

}  // namespace VelkorTools::Menus::Transitions
