/*
 * Keeps started routines in start order and steps each one whose wait is over. Start, Tick and
 * TickEndOfFrame all go through Resume, which runs a routine to its next wait or its end. Ending
 * has two stages: Finish destroys the coroutine frames and marks the state, and Compact later
 * drops marked states. The m_ticking depth holds Compact off while a pass or a step is under way,
 * so indexes and references stay valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* host) {
  if (!routine.Valid()) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = m_nextId++;
  state->root = routine.Release();
  state->leaf = state->root;
  state->scheduler = this;
  state->host = host;
  // Counted before the first step, because that step may already end the routine and Finish takes
  // the count back.
  if (host) const_cast<Component*>(host)->m_routineCount++;
  state->root.promise().state = state.get();
  // The reference survives growth of the vector, since each state is separately allocated; the
  // first step may itself start more routines.
  RoutineState& ref = *state;
  m_routines.push_back(std::move(state));
  Resume(ref);
  if (ref.finished) {
    Compact();
    return {};
  }
  return RoutineHandle{ref.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& state : m_routines) {
    if (state->id != handle.id || state->finished) continue;
    if (state->running) {
      state->stopRequested = true;  // a routine stopping itself ends after its current step
    } else {
      Finish(*state);
    }
  }
  if (m_ticking == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Component* host) {
  for (auto& state : m_routines) {
    if (state->host != host || state->finished) continue;
    if (state->running) {
      state->stopRequested = true;
    } else {
      Finish(*state);
    }
  }
  if (m_ticking == 0) Compact();
}

void RoutineScheduler::StopAll() {
  for (auto& state : m_routines) {
    if (!state->finished && !state->running) Finish(*state);
  }
  if (m_ticking == 0) Compact();
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) const {
  // A wait begun in frame 7 can end in frame 8 at the earliest, even one of zero seconds.
  if (wait.frame >= m_frame) return false;  // never resumed in the frame its wait began
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    // The tolerance absorbs rounding in summed times: 0.1 added ten times gives slightly less than
    // 1.0, yet still meets a resume time of 1.0.
    case RoutineWait::Kind::GameTime: return m_gameTime + 1e-9 >= wait.resumeAt;
    case RoutineWait::Kind::UnscaledTime: return m_unscaledTime + 1e-9 >= wait.resumeAt;
    case RoutineWait::Kind::Until: return wait.predicate();
    case RoutineWait::Kind::While: return !wait.predicate();
    case RoutineWait::Kind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::Tick(int64_t frame, double gameTime, double unscaledTime) {
  // The clock is set first, so waits begun during this pass are measured from this frame.
  SetClock(frame, gameTime, unscaledTime);
  ++m_ticking;
  // Routines started during this tick are appended and not due before the next frame.
  for (size_t i = 0; i < m_routines.size(); ++i) {
    RoutineState& state = *m_routines[i];
    if (state.finished || state.wait.kind == RoutineWait::Kind::EndOfFrame) continue;
    bool due = false;
    try {
      // Predicates run here, outside the routine's own frame, so what they throw can't land in its
      // promise; it is logged and ends only this routine.
      due = IsDue(state.wait);
    } catch (const std::exception& error) {
      Log::Exception(error, state.host);
      Finish(state);
      continue;
    }
    if (due) Resume(state);
  }
  --m_ticking;
  Compact();
}

void RoutineScheduler::TickEndOfFrame(int64_t frame) {
  m_frame = frame;
  ++m_ticking;
  for (size_t i = 0; i < m_routines.size(); ++i) {
    RoutineState& state = *m_routines[i];
    // There is no frame check here: a wait begun earlier in this frame ends in it.
    if (!state.finished && state.wait.kind == RoutineWait::Kind::EndOfFrame) Resume(state);
  }
  --m_ticking;
  Compact();
}

void RoutineScheduler::Resume(RoutineState& state) {
  // Cleared before resuming, because the routine's next co_await fills it in during the resume.
  state.wait = RoutineWait{};
  // While this is set, Stop only records a request, as destroying a frame that is executing would
  // be undefined behaviour.
  state.running = true;
  ++m_ticking;
  state.leaf.resume();
  --m_ticking;
  state.running = false;
  if (state.root.done()) {
    if (state.root.promise().exception) {
      try {
        // Rethrowing is the way to get the stored exception back with its type, for the log.
        std::rethrow_exception(state.root.promise().exception);
      } catch (const std::exception& error) {
        Log::Exception(error, state.host);
      } catch (...) {
        Log::Exception("unknown", "exception in a routine", state.host);
      }
    }
    Finish(state);
  } else if (state.stopRequested) {
    Finish(state);
  }
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (state.finished) return;
  // Marked before the frame is destroyed, so a stop call made by a destructor inside it passes
  // this routine over.
  state.finished = true;
  m_finishedSinceCompact = true;
  // Destroying the root frame destroys the nested routines it awaits with it.
  if (state.root) state.root.destroy();
  state.root = {};
  state.leaf = {};
  if (state.host) const_cast<Component*>(state.host)->m_routineCount--;
  state.host = nullptr;
}

void RoutineScheduler::Compact() {
  // With no routine finished since the last compaction, there is nothing to drop.
  if (m_ticking != 0 || !m_finishedSinceCompact) return;
  m_finishedSinceCompact = false;
  m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                  [](const std::unique_ptr<RoutineState>& s) { return s->finished; }),
                   m_routines.end());
}

// Finished states may linger until the next compaction, so the vector's size would count too many.
size_t RoutineScheduler::RunningCount() const {
  size_t n = 0;
  for (const auto& s : m_routines) n += s->finished ? 0 : 1;
  return n;
}

}  // namespace engine
