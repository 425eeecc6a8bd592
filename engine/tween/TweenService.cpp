/*
 * Owns every tween and advances the top-level ones once per tick. Adopt stores a state and gives
 * out a slot and id, which Resolve turns back into the state. OnTweens renders running tweens
 * first, then the delayed calls that came due, in order of lateness. Killing only marks a state as
 * dead and sets m_anyDead; RemoveDead erases it later, so references and indices stay valid while
 * callbacks run.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

namespace engine {

TweenService::TweenService(Engine& engine) : EngineService(engine) {
  m_slots.push_back(nullptr);  // slot 0 stays empty: a default handle never resolves
}

TweenService::~TweenService() = default;

TweenService& TweenService::Current() { return Engine::Current().GetService<TweenService>(); }

Tween TweenService::Adopt(std::unique_ptr<TweenState> state) {
  uint32_t slot = 0;
  if (!m_freeSlots.empty()) {
    slot = m_freeSlots.back();
    m_freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(m_slots.size());
    m_slots.push_back(nullptr);
  }
  state->slot = slot;
  // Lets OnTweens give the tween a delta of 0 in the frame that made it.
  state->creationFrame = Time::FrameCount();
  m_slots[slot] = state.get();
  // Must come before the move, which leaves state empty.
  const Tween handle(slot, state->id);
  m_tweens.push_back(std::move(state));
  return handle;
}

TweenState* TweenService::Resolve(uint32_t slot, uint64_t id) const {
  if (id == 0 || slot >= m_slots.size()) return nullptr;
  TweenState* state = m_slots[slot];
  // Slots are reused, so the id has to match as well; a dead state is refused even before it is
  // erased.
  return state && state->id == id && !state->dead ? state : nullptr;
}

void TweenService::Kill(TweenState& state, bool complete) {
  if (state.dead) return;
  // A tween whose target is gone cannot jump to its end; it just dies.
  if (complete && !state.TargetLost()) {
    Engine::Guard(state.target.Get(), [&state] { state.CompleteNow(); });
  }
  state.Die(true);
  m_anyDead = true;
}

void TweenService::Complete(TweenState& state) {
  if (state.dead || state.TargetLost()) return;
  Engine::Guard(state.target.Get(), [&state] { state.CompleteNow(); });
  Settle(state);
}

void TweenService::Restart(TweenState& state) {
  if (state.dead || state.TargetLost()) return;
  Engine::Guard(state.target.Get(), [&state] { state.Rewind(); });
  // Settle stops a completed tween that is not auto-killed, so the flag has to be set again here.
  state.playing = true;
}

int TweenService::KillTweensOf(const Object& target, bool complete) {
  // The id is read once up front, so the loop does not touch target again after callbacks have
  // run.
  const InstanceId id = target.GetInstanceId();
  int count = 0;
  // By index: a completion callback may make new tweens.
  for (size_t i = 0; i < m_tweens.size(); ++i) {
    // The reference stays good when a callback adds tweens, since the list holds pointers and
    // growing it does not move the states. The size is read anew each round, so new tweens on the
    // same target are killed too.
    TweenState& state = *m_tweens[i];
    if (!IsTopLevelLive(state) || !state.hasTarget || state.targetId != id) continue;
    Kill(state, complete);
    ++count;
  }
  return count;
}

int TweenService::CompleteTweensOf(const Object& target) {
  const InstanceId id = target.GetInstanceId();
  int count = 0;
  for (size_t i = 0; i < m_tweens.size(); ++i) {
    TweenState& state = *m_tweens[i];
    // Completed tweens that were kept alive are skipped, so their callbacks do not run again and
    // they are not counted.
    if (!IsTopLevelLive(state) || state.complete || !state.hasTarget || state.targetId != id) continue;
    Complete(state);
    ++count;
  }
  return count;
}

bool TweenService::IsTweening(const Object& target) const {
  const InstanceId id = target.GetInstanceId();
  for (const auto& state : m_tweens) {
    if (IsTopLevelLive(*state) && state->hasTarget && state->targetId == id) return true;
  }
  return false;
}

int TweenService::KillAll(bool complete) {
  int count = 0;
  for (size_t i = 0; i < m_tweens.size(); ++i) {
    TweenState& state = *m_tweens[i];
    // Nested tweens go with their sequence, which counts as one.
    if (!IsTopLevelLive(state)) continue;
    Kill(state, complete);
    ++count;
  }
  return count;
}

int TweenService::ActiveCount() const {
  int count = 0;
  for (const auto& state : m_tweens) count += IsTopLevelLive(*state) ? 1 : 0;
  return count;
}

bool TweenService::IsTopLevelLive(const TweenState& state) const { return !state.dead && !state.parent; }

void TweenService::OnTweens() {
  const float gameDelta = Time::DeltaTime();
  const float unscaledDelta = Time::UnscaledDeltaTime();
  const int64_t frame = Time::FrameCount();

  struct Due {
    TweenState* state;
    double overdue;  // seconds since it came due: the larger, the earlier
  };
  std::vector<Due> due;

  const size_t count = m_tweens.size();  // tweens made during the tick wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    TweenState& state = *m_tweens[i];
    if (state.dead || state.parent || !state.playing || state.complete) continue;
    if (state.TargetLost()) {
      state.Die(true);
      m_anyDead = true;
      continue;
    }
    const float delta = state.creationFrame == frame ? 0.0f : (state.unscaled ? unscaledDelta : gameDelta);
    if (state.kind == TweenState::Kind::DelayedCall) {
      state.elapsed += delta;
      // Due calls are collected rather than run here, so that they fire by due time and not by
      // list order. At 0.5 s elapsed, a delay of 0.25 is 0.25 s overdue and runs before one of
      // 0.375, overdue by 0.125.
      if (state.elapsed + TweenState::c_timeEpsilon >= state.delay) due.push_back({&state, state.elapsed - state.delay});
      continue;
    }
    Advance(state, delta);
  }

  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.overdue > b.overdue; });
  for (const Due& d : due) {
    TweenState& state = *d.state;
    // A call that ran earlier in this loop may have killed this one.
    if (state.dead) continue;
    if (state.TargetLost()) {  // its owner went during this tick
      state.Die(true);
      m_anyDead = true;
      continue;
    }
    // The delta was already added when the call was collected; adding it again would count the
    // frame twice.
    Advance(state, 0.0f);
  }
  // Only now are the pointers in due no longer needed, so erasing must not move up.
  if (m_anyDead) RemoveDead();
}

void TweenService::Advance(TweenState& state, float delta) {
  const double time = state.elapsed + delta;
  Engine::Guard(state.target.Get(), [&state, time] { state.Render(time); });
  // Completion is handled right after the render, so an auto-killed tween is dead before the next
  // one is updated.
  Settle(state);
}

void TweenService::Settle(TweenState& state) {
  if (state.dead || !state.complete) return;
  if (state.autoKill) {
    state.Die(true);
    m_anyDead = true;
  } else {
    // Keeps the finished state for its handles until it is killed or restarted.
    state.playing = false;
  }
}

void TweenService::RemoveDead() {
  m_anyDead = false;
  for (const auto& state : m_tweens) {
    if (!state->dead) continue;
    // Slots are released before the erase, while the states can still tell their slot numbers.
    m_slots[state->slot] = nullptr;
    m_freeSlots.push_back(state->slot);
  }
  std::erase_if(m_tweens, [](const std::unique_ptr<TweenState>& state) { return state->dead; });
}

void TweenService::OnTeardown() {
  // The objects are about to go: drop every tween without running callbacks.
  for (const auto& state : m_tweens) state->Die(false);
  m_anyDead = true;
  RemoveDead();
}

}  // namespace engine
