/*
 * Turns a point in time into applied values and fired callbacks. Render drives it: it waits out
 * the delay, has the start values read once, asks Locate for the loop and position, plays out each
 * boundary crossed and then applies the current value through the virtual hooks. Those hooks and
 * callbacks may kill the state, so the dead flag is tested again before more work is done.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"

namespace engine {

namespace {
uint64_t g_nextTweenId = 1;
}  // namespace

TweenState::TweenState(Kind kind_, double duration_) : kind(kind_), id(g_nextTweenId++), duration(duration_) {}

double TweenState::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return LoopDuration() * loops;
}

void TweenState::Locate(double time, int& loop, double& position, bool& done) const {
  const double d = LoopDuration();
  // A zero-length tween plays all at once, whatever its loops.
  if (d <= c_timeEpsilon) {
    loop = std::max(loops, 1) - 1;
    position = d;
    done = true;
    return;
  }
  // The last loop ends at its full length instead of wrapping: with d = 2 and loops = 3, time 6
  // gives loop 2 at position 2, not loop 3 at position 0.
  if (loops >= 0 && time + c_timeEpsilon >= d * loops) {
    loop = loops - 1;
    position = d;
    done = true;
    return;
  }
  const double index = std::floor((time + c_timeEpsilon) / d);
  loop = index >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : static_cast<int>(index);
  // The slack can round the index up, leaving a tiny negative remainder that the clamp turns into
  // 0.
  position = std::clamp(time - index * d, 0.0, d);
  done = false;
}

void TweenState::Render(double time) {
  if (dead) return;
  elapsed = time;
  const double own = time - delay;
  // Once started, a time before the delay still renders, as position 0 of the first loop.
  if (own < -c_timeEpsilon && !started) return;
  if (!started) {
    started = true;
    Startup();
    if (dead) return;
    Fire(onStart);
    if (dead) return;
  }
  int loop = 0;
  double position = 0.0;
  bool done = false;
  Locate(std::max(own, 0.0), loop, position, done);

  // Finish each loop boundary crossed since the last render; a huge jump skips the oldest ones.
  if (loop - completedLoops > c_maxLoopsPerRender) completedLoops = loop - c_maxLoopsPerRender;
  // Going from loop 0 to loop 2 puts loops 0 and 1 at their ends, in order, before the current
  // position is applied.
  while (completedLoops < loop) {
    ApplyAt(completedLoops, LoopDuration());
    if (dead) return;
    ++completedLoops;
    Fire(onStepComplete);
    if (dead) return;
    BeginLoop(completedLoops);
    if (dead) return;
  }
  if (loop < completedLoops) completedLoops = loop;  // moved back

  ApplyAt(loop, position);
  if (dead) return;
  Fire(onUpdate);
  if (dead) return;
  if (done && !complete) {
    complete = true;
    completedLoops = std::max(loops, 1);
    Fire(onStepComplete);
    if (dead) return;
    Fire(onComplete);
  }
}

void TweenState::CompleteNow() {
  if (dead || complete) return;
  if (loops >= 0) {
    Render(delay + FullDuration());
    return;
  }
  // Infinite loops: the end of the loop in progress.
  if (!started) {
    // Gets the start values read before the loop's end is applied.
    Render(delay);
    if (dead) return;
  }
  ApplyAt(completedLoops, LoopDuration());
  if (dead) return;
  complete = true;
  Fire(onStepComplete);
  if (dead) return;
  Fire(onComplete);
}

void TweenState::Rewind() {
  // The started flag stays as it is, so a replay reuses the start values and does not fire onStart
  // again.
  if (started) RewindValues();
  elapsed = 0.0;
  completedLoops = 0;
  complete = false;
}

void TweenState::Die(bool runKillCallbacks) {
  if (dead) return;
  // Set first, so that a callback calling Die again returns at once.
  dead = true;
  DieChildren(runKillCallbacks);
  if (runKillCallbacks) Fire(onKill);
}

float TweenState::EasedFactor(int loop, double position) const {
  const double d = LoopDuration();
  double t = d > 0.0 ? position / d : 1.0;
  if (IsBackwards(loop)) t = 1.0 - t;
  if (curveEase) {
    const float span = curveEase->LastKeyTime();
    // The factor is stretched over the curve's own keys: with the last key at 2, t = 0.5 reads the
    // curve at 1.
    return curveEase->Evaluate(span > 0.0f ? static_cast<float>(t) * span : static_cast<float>(t));
  }
  return Easing::Evaluate(ease, static_cast<float>(t));
}

void TweenState::Fire(const std::vector<Callback>& callbacks) {
  // Index and copy: a callback may add callbacks to this very list.
  const size_t count = callbacks.size();
  for (size_t i = 0; i < count; ++i) {
    const Callback callback = callbacks[i];
    if (callback) Engine::Guard(target.Get(), callback);
  }
}

}  // namespace engine
