#pragma once
// A handle to a sequence: a timeline of tweens, callbacks and intervals that plays as one tween (loops,
// callbacks, kill and the clock are the sequence's). Items are added before the sequence starts; a tween
// added must be fresh (not yet started, so added before the tween phase of the frame that made it, and
// not in another sequence) and is then driven by the sequence alone.
#include "engine/tween/Tween.h"

namespace engine {

class SequenceState;

class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the item added last (or at 0).
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  // Extends the timeline by this many seconds.
  Sequence& AppendInterval(float seconds);
  // A callback at the current end of the timeline; one at time 0 runs at the sequence's first update.
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float atSeconds, Callback callback);

 private:
  friend class Tweens;
  explicit Sequence(const Tween& handle) : Tween(handle) {}
  // The sequence when items may still be added, else null after a warning.
  SequenceState* StateForAdding(const char* operation) const;
  // The tween's state when it may be nested here, else null after a warning.
  TweenState* NestableState(const Tween& tween, const SequenceState& sequence) const;
  Sequence& AddTweenAt(double atSeconds, const Tween& tween, const char* operation);
};

}  // namespace engine
