/*
 * Turns each co_await of a routine into a RoutineWait stored in the shared RoutineState, or into a
 * jump into a nested routine. The scheduler later reads that wait and resumes the state's leaf, so
 * leaf must name the innermost frame: awaiting a child moves it down, and the child's end moves it
 * back up.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {

Routine::promise_type::WaitAwaiter BeginWait(RoutineState* state, RoutineWait wait) {
  // The frame stamp is what keeps the scheduler from resuming the routine in the frame where its
  // wait began.
  if (state && state->scheduler) wait.frame = state->scheduler->Frame();
  if (state) state->wait = std::move(wait);
  return Routine::promise_type::WaitAwaiter{false};
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    // Back to the awaiting routine, which becomes the innermost frame again.
    if (p.state) p.state->leaf = std::coroutine_handle<promise_type>::from_address(p.parent.address());
    return p.parent;
  }
  // A root has nobody to continue, so control returns to whoever resumed it; the frame stays
  // suspended at its end, where done() can still be asked.
  return std::noop_coroutine();
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  return BeginWait(state, std::move(w));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::GameTime;
  // At game time 10.0, a wait of 0.5 gives 10.5.
  w.resumeAt = (state && state->scheduler ? state->scheduler->GameTime() : 0.0) + wait.seconds;
  return BeginWait(state, std::move(w));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSecondsRealtime wait) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::UnscaledTime;
  w.resumeAt = (state && state->scheduler ? state->scheduler->UnscaledTime() : 0.0) + wait.seconds;
  return BeginWait(state, std::move(w));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
  // Ready means no suspension: a condition already met, or an empty predicate, lets the routine
  // run on in the same step.
  if (!wait.predicate || wait.predicate()) return WaitAwaiter{true};
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.predicate = std::move(wait.predicate);
  return BeginWait(state, std::move(w));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
  if (!wait.predicate || !wait.predicate()) return WaitAwaiter{true};
  RoutineWait w;
  w.kind = RoutineWait::Kind::While;
  w.predicate = std::move(wait.predicate);
  return BeginWait(state, std::move(w));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  return BeginWait(state, std::move(w));
}

std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(
    std::coroutine_handle<Routine::promise_type> parent) noexcept {
  Routine::promise_type& childPromise = child.m_handle.promise();
  // The child shares the root's state, so waits begun at this depth reach the same scheduler
  // entry.
  childPromise.state = parent.promise().state;
  childPromise.parent = parent;
  if (childPromise.state) childPromise.state->leaf = child.m_handle;
  // Returning the child's handle starts it at once, within the parent's step.
  return child.m_handle;
}

void NestedRoutineAwaiter::await_resume() {
  // A child's exception surfaces at the parent's co_await, where the parent may catch it;
  // otherwise it climbs on to the root.
  if (child.m_handle && child.m_handle.promise().exception) {
    std::rethrow_exception(child.m_handle.promise().exception);
  }
}

}  // namespace engine
