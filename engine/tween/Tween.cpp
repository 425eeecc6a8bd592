/*
 * Implements the handle that callers use for tweens. Each call looks up the live state anew from
 * slot and id; when there is none, queries return zero or false and the other calls do nothing.
 * Settings write straight into the state, and those that shape the timeline pass CanReshape first.
 * Kill, Complete and Restart go on to TweenService, while Pause and Play only flip a flag that its
 * tick reads.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// Settings that shape the timeline are fixed once the tween (or its sequence) has started.
bool CanReshape(const TweenState& state, const char* setting) {
  // The parent counts as well: once a sequence has started its length is fixed, though a nested
  // tween may not have been reached yet.
  const bool locked = state.started || (state.parent && state.parent->started);
  if (locked) Log::Warning(std::string("Tween: ") + setting + " is ignored once the tween has started.");
  return !locked;
}

}  // namespace

TweenState* Tween::State() const {
  if (m_id == 0) return nullptr;
  Engine* engine = Engine::CurrentOrNull();
  // Without an engine or a tween service the handle simply reads as dead, so it may outlive both.
  if (!engine) return nullptr;
  const TweenService* service = engine->FindService<TweenService>();
  return service ? service->Resolve(m_slot, m_id) : nullptr;
}

TweenState* Tween::StateForControl(const char* operation) const {
  TweenState* state = State();
  // The sequence decides a nested tween's time, so controlling the tween alone would put it out of
  // step with the timeline.
  if (state && state->parent) {
    Log::Warning(std::string("Tween: ") + operation + " on a tween inside a sequence is ignored; control the sequence.");
    return nullptr;
  }
  return state;
}

bool Tween::IsActive() const { return State() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenState* state = State();
  // Only the two flags count, so a tween still waiting out its delay is playing too.
  return state && state->playing && !state->complete;
}

bool Tween::IsComplete() const {
  const TweenState* state = State();
  return state && state->complete;
}

bool Tween::IsNested() const {
  const TweenState* state = State();
  return state && state->parent;
}

float Tween::Duration(bool includeLoops) const {
  const TweenState* state = State();
  if (!state) return 0.0f;
  return static_cast<float>(includeLoops ? state->FullDuration() : state->LoopDuration());
}

float Tween::Elapsed(bool includeLoops) const {
  const TweenState* state = State();
  if (!state) return 0.0f;
  // The state's elapsed time includes the delay: with a delay of 1 s and 0.4 s elapsed this gives
  // 0, not -0.6.
  const double own = std::max(0.0, state->elapsed - state->delay);
  if (includeLoops) return static_cast<float>(std::min(own, state->FullDuration()));
  const double loop = state->LoopDuration();
  // A completed tween reports a full loop; the subtraction below would give 0 once all its loops
  // are counted.
  if (state->complete || loop <= 0.0) return static_cast<float>(loop);
  // With loops of 2 s, 5 s played and 2 loops completed, the result is 1 s.
  return static_cast<float>(own - loop * state->completedLoops);
}

float Tween::Delay() const {
  const TweenState* state = State();
  return state ? static_cast<float>(state->delay) : 0.0f;
}

int Tween::CompletedLoops() const {
  const TweenState* state = State();
  return state ? state->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenState* state = State()) {
    state->ease = ease;
    // Drops a curve set earlier, so the named ease is the only one left.
    state->curveEase.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (TweenState* state = State()) state->curveEase = curve;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenState* state = State();
  if (!state || !CanReshape(*state, "SetDelay")) return *this;
  // The negated comparison catches NaN as well as negative values; infinity passes it and needs
  // its own test.
  if (!(seconds >= 0.0f) || seconds == std::numeric_limits<float>::infinity()) {
    Log::Warning("Tween: delay " + std::to_string(seconds) + " is not a finite non-negative time; 0 is used.");
    seconds = 0.0f;
  }
  state->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenState* state = State();
  if (!state || !CanReshape(*state, "SetLoops")) return *this;
  // Repeats the rule of Sequence::NestableState for a tween whose loops are changed after it was
  // nested.
  if (state->parent && loops < 0) {
    Log::Warning("Tween: a tween inside a sequence cannot loop for ever; it plays once.");
    loops = 1;
  }
  // Reduces the count to -1 or a positive number: -3 becomes -1, 0 becomes 1 and 4 stays 4.
  state->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  state->loopType = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  // The service reads this flag for the tweens it ticks itself; a nested tween follows the clock
  // of its sequence.
  if (TweenState* state = State()) state->unscaled = unscaled;
  return *this;
}

// The service finds tweens by hasTarget and targetId and guards their updates with target, so the
// three must change together. Null clears them all.
Tween& Tween::SetTarget(Object* target) {
  if (TweenState* state = State()) {
    state->target = Ref<Object>(target);
    state->hasTarget = target != nullptr;
    state->targetId = target ? target->GetInstanceId() : 0;
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenState* state = State()) state->autoKill = autoKill;
  return *this;
}

template <class T>
Tween& Tween::FromValue(const T& start) {
  TweenState* state = State();
  if (!state || !CanReshape(*state, "From")) return *this;
  // The cast fails for a sequence or for another value type, for example a float given to a
  // Vector3 tween.
  auto* value = dynamic_cast<ValueTween<T>*>(state);
  if (!value) {
    Log::Warning("Tween: From was given a value of another type than the tween's; ignored.");
    return *this;
  }
  // With the target gone the start value is still passed on, but with apply false, as there is
  // nothing left to write it to.
  const bool apply = !state->TargetLost();
  Engine::Guard(state->target.Get(), [value, &start, apply] { value->FixStart(start, apply); });
  return *this;
}

// FromValue is defined in this source file only, so a new value type needs its own overload here.
Tween& Tween::From(float start) { return FromValue(start); }
Tween& Tween::From(const Vector2& start) { return FromValue(start); }
Tween& Tween::From(const Vector3& start) { return FromValue(start); }
Tween& Tween::From(const Color& start) { return FromValue(start); }
Tween& Tween::From(const Quaternion& start) { return FromValue(start); }

// Callbacks are not held to CanReshape: they can be added while the tween runs and also to a
// nested tween.
Tween& Tween::OnStart(Callback callback) {
  if (TweenState* state = State()) state->onStart.push_back(std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  if (TweenState* state = State()) state->onUpdate.push_back(std::move(callback));
  return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
  if (TweenState* state = State()) state->onStepComplete.push_back(std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (TweenState* state = State()) state->onComplete.push_back(std::move(callback));
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  if (TweenState* state = State()) state->onKill.push_back(std::move(callback));
  return *this;
}

void Tween::Kill(bool complete) {
  // A non-null state proves that the engine and its service exist, so Current is asked only then.
  if (TweenState* state = StateForControl("Kill")) TweenService::Current().Kill(*state, complete);
}

void Tween::Complete() {
  if (TweenState* state = StateForControl("Complete")) TweenService::Current().Complete(*state);
}

void Tween::Pause() {
  if (TweenState* state = StateForControl("Pause")) state->playing = false;
}

void Tween::Play() {
  // A completed tween stays where it is, because the tick skips complete states; Restart is what
  // plays it again.
  if (TweenState* state = StateForControl("Play")) state->playing = true;
}

void Tween::Restart() {
  if (TweenState* state = StateForControl("Restart")) TweenService::Current().Restart(*state);
}

}  // namespace engine
