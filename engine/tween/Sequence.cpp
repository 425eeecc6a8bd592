/*
 * Builds a sequence's timeline through its handle. Each call first asks StateForAdding whether the
 * sequence is alive and not started, then works out a time and passes the item to SequenceState,
 * which stores it. Tweens take a further check in NestableState. A refused call changes nothing in
 * the timeline and still returns the handle, so chains go on.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceState.h"

namespace engine {

namespace {

// Times given by callers: a negative or non-finite one becomes 0 with a warning.
double CheckedTime(float seconds, const char* operation) {
  // NaN fails the comparison and infinity fails isfinite, so both end up as 0.
  if (seconds >= 0.0f && std::isfinite(seconds)) return seconds;
  Log::Warning(std::string("Sequence: ") + operation + " was given the time " + std::to_string(seconds) +
               "; 0 is used.");
  return 0.0;
}

}  // namespace

SequenceState* Sequence::StateForAdding(const char* operation) const {
  auto* sequence = dynamic_cast<SequenceState*>(State());
  if (!sequence) return nullptr;  // a dead handle: harmless
  if (sequence->started) {
    Log::Warning(std::string("Sequence: ") + operation + " after the sequence started is ignored.");
    return nullptr;
  }
  return sequence;
}

TweenState* Sequence::NestableState(const Tween& tween, const SequenceState& sequence) const {
  TweenState* state = tween.State();
  const char* problem = nullptr;
  if (!state) {
    problem = "the tween is not alive";
  } else if (state->parent) {
    // A state has a single parent pointer, so it can belong to one sequence at most.
    problem = "the tween is already inside a sequence";
  } else if (state->started || state->elapsed > 0.0 || state->complete) {
    // Elapsed above 0 also catches a tween that is still waiting out its delay.
    problem = "the tween has already started";
  } else if (sequence.IsSelfOrAncestor(*state)) {
    problem = "a sequence cannot contain itself";
  }
  if (problem) {
    Log::Warning(std::string("Sequence: cannot add a tween: ") + problem + ".");
    return nullptr;
  }
  // The end of the timeline is computed from its items' spans, so an endless tween would leave it
  // without one.
  if (state->loops < 0) {
    Log::Warning("Sequence: a tween inside a sequence cannot loop for ever; it plays once.");
    state->loops = 1;
  }
  return state;
}

Sequence& Sequence::AddTweenAt(double atSeconds, const Tween& tween, const char* operation) {
  SequenceState* sequence = StateForAdding(operation);
  if (!sequence) return *this;
  if (TweenState* state = NestableState(tween, *sequence)) sequence->AddTween(atSeconds, *state);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  const SequenceState* sequence = StateForAdding("Append");
  // LoopDuration is the latest end of all items. After appending a tween spanning 2 s and joining
  // one of 3 s, the next Append starts at 3.
  return sequence ? AddTweenAt(sequence->LoopDuration(), tween, "Append") : *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  const SequenceState* sequence = StateForAdding("Join");
  // Intervals and callbacks count as the last item too: a Join after AppendInterval starts
  // together with the interval, not after it.
  return sequence ? AddTweenAt(sequence->LastItemStart(), tween, "Join") : *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  return AddTweenAt(CheckedTime(atSeconds, "Insert"), tween, "Insert");
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceState* sequence = StateForAdding("AppendInterval")) {
    sequence->AddInterval(sequence->LoopDuration(), CheckedTime(seconds, "AppendInterval"));
  }
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (SequenceState* sequence = StateForAdding("AppendCallback")) {
    sequence->AddCallback(sequence->LoopDuration(), std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
  if (SequenceState* sequence = StateForAdding("InsertCallback")) {
    sequence->AddCallback(CheckedTime(atSeconds, "InsertCallback"), std::move(callback));
  }
  return *this;
}

}  // namespace engine
