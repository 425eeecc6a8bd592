#pragma once
// Internal to the tweening library: the state of one tween, sequence or delayed call, owned by the
// TweenService. Game code holds Tween handles instead.
//
// A state moves to a time (its own elapsed seconds, delay included) with Render: the first render after the
// delay reads the start values; each loop boundary crossed finishes the loop and begins the next; values
// are applied and callbacks fired on the way.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {

class SequenceState;

class TweenState {
 public:
  using Callback = std::function<void()>;
  enum class Kind { Value, Sequence, DelayedCall };

  // Slack for time comparisons, so that sums of frame times reach the durations they add up to.
  static constexpr double c_timeEpsilon = 1e-6;
  // Callbacks of at most this many loops run when one render crosses more loops than that.
  static constexpr int c_maxLoopsPerRender = 1000;

  TweenState(Kind kind, double duration);
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // Timeline.
  // Seconds of one loop (a sequence's is that of its content).
  virtual double LoopDuration() const { return duration; }
  // Seconds of all loops without the delay; infinite for infinite loops.
  double FullDuration() const;
  // Delay plus all loops: the room it takes inside a sequence.
  double Span() const { return delay + FullDuration(); }
  int TotalLoops() const { return loops; }

  // Moves to a time (delay included), applying values and firing the callbacks crossed on the way.
  void Render(double time);
  // Jumps to the end and completes; infinite loops end the loop in progress.
  void CompleteNow();
  // Back to the start values (when started) and to time 0.
  void Rewind();
  // Marks this state (and its children) dead; with runKillCallbacks the kill callbacks run.
  void Die(bool runKillCallbacks);
  bool TargetLost() const { return hasTarget && !target; }

  // Identity.
  Kind kind;
  uint64_t id;                   // never reused
  uint32_t slot = 0;             // in the service's handle table
  int64_t creationFrame = 0;     // no time passes for a tween in this frame
  SequenceState* parent = nullptr;  // the sequence that owns it, if nested

  // Settings.
  double duration = 0.0;         // one loop, seconds
  double delay = 0.0;            // seconds before the start
  int loops = 1;                 // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  std::optional<AnimationCurve> curveEase;  // used instead of ease when set
  bool unscaled = false;         // runs on the unscaled clock
  bool autoKill = true;          // dies when it completes
  Ref<Object> target;            // dies with it when hasTarget
  InstanceId targetId = 0;       // for kill by target
  bool hasTarget = false;

  // Run state.
  double elapsed = 0.0;          // own time, delay included
  int completedLoops = 0;
  bool playing = true;
  bool started = false;          // start values read
  bool complete = false;
  bool dead = false;

  // Callbacks.
  std::vector<Callback> onStart;
  std::vector<Callback> onUpdate;
  std::vector<Callback> onStepComplete;
  std::vector<Callback> onComplete;
  std::vector<Callback> onKill;

 protected:
  // Reads the start values.
  virtual void Startup() {}
  // Applies the value at position (0 to LoopDuration) of the given loop.
  virtual void ApplyAt(int /*loop*/, double /*position*/) {}
  // A new loop begins (after the previous one was finished).
  virtual void BeginLoop(int /*loop*/) {}
  // Puts the start values back.
  virtual void RewindValues() {}
  virtual void DieChildren(bool /*runKillCallbacks*/) {}

  // The eased factor at a position of a loop, Yoyo's backward loops mirrored.
  float EasedFactor(int loop, double position) const;
  bool IsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  // Runs the callbacks present when called (a callback may add more), each guarded.
  void Fire(const std::vector<Callback>& callbacks);

 private:
  void Locate(double time, int& loop, double& position, bool& done) const;
};

}  // namespace engine
