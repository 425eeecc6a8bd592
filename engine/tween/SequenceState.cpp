/*
 * Plays a timeline by turning one time into a local time for each nested tween. Items are
 * collected until the sequence starts; Startup then fixes the length, and ApplyAt walks the items
 * for every update, forwards or backwards. Each item remembers what it last did in lastLocal and
 * fired, which BeginLoop and RewindValues reset. Nested states are pointed to, not owned:
 * TweenService holds them.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

SequenceState::SequenceState() : TweenState(Kind::Sequence, 0.0) {}

bool SequenceState::CanAdd() const { return !started && !dead; }

bool SequenceState::AddTween(double at, TweenState& tween) {
  if (!CanAdd()) return false;
  Item item;
  item.kind = ItemKind::Tween;
  item.start = at;
  item.tween = &tween;
  // From here on the service's tick skips the tween and its handle refuses control calls, so this
  // sequence alone drives it.
  tween.parent = this;
  m_items.push_back(item);
  m_lastItemStart = at;
  return true;
}

bool SequenceState::AddCallback(double at, Callback callback) {
  if (!CanAdd()) return false;
  Item item;
  item.kind = ItemKind::Callback;
  item.start = at;
  item.callback = std::move(callback);
  m_items.push_back(std::move(item));
  m_lastItemStart = at;
  return true;
}

bool SequenceState::AddInterval(double at, double seconds) {
  if (!CanAdd()) return false;
  Item item;
  item.kind = ItemKind::Interval;
  item.start = at;
  item.length = seconds;
  m_items.push_back(item);
  m_lastItemStart = at;
  return true;
}

double SequenceState::LoopDuration() const { return started ? m_cachedDuration : ComputeDuration(); }

double SequenceState::ComputeDuration() const {
  // The latest end counts, not the last item's, because Insert can place items in any order. A
  // callback at 5 s after a 3 s tween stretches the timeline to 5 s.
  double end = 0.0;
  for (const Item& item : m_items) {
    double itemEnd = item.start;
    if (item.kind == ItemKind::Tween) itemEnd += item.tween->Span();
    if (item.kind == ItemKind::Interval) itemEnd += item.length;
    end = std::max(end, itemEnd);
  }
  return end;
}

bool SequenceState::IsSelfOrAncestor(const TweenState& tween) const {
  // Starts at this sequence itself, then climbs the parents; a cycle would make the timeline
  // contain itself.
  for (const TweenState* s = this; s; s = s->parent) {
    if (s == &tween) return true;
  }
  return false;
}

void SequenceState::Startup() { m_cachedDuration = ComputeDuration(); }

void SequenceState::ApplyAt(int loop, double position) {
  const bool backwards = IsBackwards(loop);
  // A backward loop mirrors the time: with a length of 4 s, position 1 applies the timeline at 3
  // s. Items are then visited last to first.
  const double time = backwards ? m_cachedDuration - position : position;
  if (backwards) {
    for (size_t i = m_items.size(); i-- > 0;) {
      ApplyItem(m_items[i], time, true);
      // A callback run by the item may have killed this sequence; the remaining items must then
      // stay untouched.
      if (dead) return;
    }
  } else {
    for (Item& item : m_items) {
      ApplyItem(item, time, false);
      if (dead) return;
    }
  }
}

void SequenceState::ApplyItem(Item& item, double time, bool backwards) {
  if (item.kind == ItemKind::Callback) {
    const bool reached = backwards ? item.start >= time - c_timeEpsilon : item.start <= time + c_timeEpsilon;
    if (item.fired || !reached) return;
    // Set before the call, so a callback that makes the sequence update again does not run a
    // second time.
    item.fired = true;
    const Callback callback = item.callback;
    if (callback) Engine::Guard(target.Get(), callback);
    return;
  }
  if (item.kind != ItemKind::Tween) return;
  TweenState& tween = *item.tween;
  // A nested tween whose target is gone is left alone; the sequence plays on.
  if (tween.dead || tween.TargetLost()) return;
  if (!backwards && time + c_timeEpsilon < item.start && item.lastLocal < 0.0) return;  // not reached yet
  if (backwards && item.lastLocal < 0.0) return;  // never played: nothing to take back
  // For a start of 2 and a span of 3, time 4 gives 2 and time 6 gives 3, so a long frame that
  // jumps past the end still renders the final value.
  const double local = std::clamp(time - item.start, 0.0, tween.Span());
  // A finished tween is rendered at its end once and then left alone, which lets a later item
  // drive the same value.
  if (local == item.lastLocal) return;
  item.lastLocal = local;
  Engine::Guard(tween.target.Get(), [&tween, local] { tween.Render(local); });
}

void SequenceState::BeginLoop(int /*loop*/) {
  ResetCallbacks();
  // A Yoyo loop begins where the previous one ended, so values and lastLocal must be kept.
  if (loopType != LoopType::Yoyo) RewindValues();
}

void SequenceState::RewindValues() {
  // Reverse order: the earliest item's start value is the one left standing.
  for (size_t i = m_items.size(); i-- > 0;) {
    Item& item = m_items[i];
    if (item.kind == ItemKind::Tween && !item.tween->dead && !item.tween->TargetLost()) {
      TweenState& tween = *item.tween;
      Engine::Guard(tween.target.Get(), [&tween] { tween.Rewind(); });
      if (dead) return;
    }
    item.lastLocal = -1.0;
  }
  ResetCallbacks();
}

void SequenceState::ResetCallbacks() {
  for (Item& item : m_items) item.fired = false;
}

// Nested tweens die with their sequence, as KillTweensOf and KillAll pass over them.
void SequenceState::DieChildren(bool runKillCallbacks) {
  for (Item& item : m_items) {
    if (item.kind == ItemKind::Tween) item.tween->Die(runKillCallbacks);
  }
}

}  // namespace engine
