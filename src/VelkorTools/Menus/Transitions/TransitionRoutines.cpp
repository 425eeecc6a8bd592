/*
 * Turns animated values into coroutines that the menu manager runs. The track builders wrap a
 * target and its two end values in an `at` and an `end` function; Single and Double then drive
 * these frame by frame through Advance, which maps clock time to a curve factor. Completion comes
 * last, after the end values are written.
 */
#include "VelkorTools/Menus/Transitions/TransitionRoutines.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Menus::Transitions {

namespace {

// A curve without keys returns u unchanged, which gives linear motion.
float Factor(const engine::AnimationCurve& curve, float u) { return curve.Length() > 0 ? curve.Evaluate(u) : u; }

double TrackEnd(const TransitionRoutines::Track& track) {
  return static_cast<double>(track.delay) + static_cast<double>(track.duration);
}

}  // namespace

TransitionRoutines::Track TransitionRoutines::Alpha(engine::Ref<engine::CanvasGroup> group, float from, float to,
                                                   float delay, float duration, const engine::AnimationCurve& curve) {
  return Track{delay, duration, curve, true,
               [group, from, to](float u) {
                 if (group) group->SetAlpha(from + (to - from) * u);
               },
               [group, to] {
                 if (group) group->SetAlpha(to);
               }};
}

TransitionRoutines::Track TransitionRoutines::AnchoredPosition(engine::Ref<engine::RectTransform> rect,
                                                              engine::Vector2 from, engine::Vector2 to, float delay,
                                                              float duration, const engine::AnimationCurve& curve,
                                                              bool zeroDepth) {
  // Shared by `at` and `end`, so the check for a lost target and the choice about depth are the
  // same for both. It is captured by value because the track outlives this call.
  const auto place = [rect, zeroDepth](const engine::Vector2& position) {
    if (!rect) return;
    if (zeroDepth) {
      rect->SetAnchoredPosition3D({position.x, position.y, 0.0f});
    } else {
      rect->SetAnchoredPosition(position);
    }
  };
  return Track{delay, duration, curve, false, [place, from, to](float u) { place(from + (to - from) * u); },
               [place, to] { place(to); }};
}

TransitionRoutines::Track TransitionRoutines::LocalScale(engine::Ref<engine::Transform> transform, engine::Vector3 from,
                                                        engine::Vector3 to, float delay, float duration,
                                                        const engine::AnimationCurve& curve) {
  return Track{delay, duration, curve, false,
               [transform, from, to](float u) {
                 if (transform) transform->SetLocalScale(from + (to - from) * u);
               },
               [transform, to] {
                 if (transform) transform->SetLocalScale(to);
               }};
}

void TransitionRoutines::Advance(const Track& track, double t0, double now) {
  const double start = t0 + track.delay;
  if (now < start) return;
  // Also covers a duration of 0: any time from the start on lands here, so the division below
  // never sees a zero divisor.
  if (now >= start + track.duration) {
    track.end();
    return;
  }
  // With t0 = 10, a delay of 0.5 and a duration of 2, the time 11 gives (11 - 10.5) / 2 = 0.25 as
  // the curve's input.
  float u = Factor(track.curve, static_cast<float>((now - start) / track.duration));
  if (track.clampFactor) u = std::clamp(u, 0.0f, 1.0f);
  track.at(u);
}

// Track and completion are taken by value so that they live in the coroutine's frame across its
// suspensions.
engine::Routine TransitionRoutines::Single(Track track, Callback completion) {
  const double t0 = engine::Time::UnscaledTimeAsDouble();
  track.at(0.0f);
  // The clock is read again after each resume. If delay and duration add up to 0, the loop is
  // skipped and the completion runs without waiting for a frame.
  for (double now = t0; now < t0 + TrackEnd(track); now = engine::Time::UnscaledTimeAsDouble()) {
    Advance(track, t0, now);
    co_await engine::NextFrame{};
  }
  // The loop can stop with the last step short of the end, so the exact end value is written here.
  track.end();
  if (completion) completion();
}

engine::Routine TransitionRoutines::Double(Track first, Track second, Callback completion) {
  const double t0 = engine::Time::UnscaledTimeAsDouble();
  first.at(0.0f);
  second.at(0.0f);
  const double total = std::max(TrackEnd(first), TrackEnd(second));
  // Both tracks share t0 and the same `now`, so they can't drift apart. One that ends early has
  // its end value written again on each remaining frame.
  for (double now = t0; now < t0 + total; now = engine::Time::UnscaledTimeAsDouble()) {
    Advance(first, t0, now);
    Advance(second, t0, now);
    co_await engine::NextFrame{};
  }
  first.end();
  second.end();
  if (completion) completion();
}

engine::Routine TransitionRoutines::Wait(float seconds, Callback completion) {
  co_await engine::WaitSeconds{seconds};
  if (completion) completion();
}

}  // namespace VelkorTools::Menus::Transitions
