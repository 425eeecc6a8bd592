#pragma once
// The tweening library's per-engine state: every live tween, sequence and delayed call, ticked once per
// frame in the loop's tween phase. Top-level tweens tick in creation order (nested ones are driven by their
// sequence). Delayed calls that come due in one tick fire after the other tweens of that tick, in the
// order they came due. Tweens made during a tick first tick in the next frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class TweenState;

class TweenService : public EngineService {
 public:
  explicit TweenService(Engine& engine);
  ~TweenService() override;

  // The running engine's service (made on first use).
  static TweenService& Current();

  // Takes in a new tween and returns its handle.
  Tween Adopt(std::unique_ptr<TweenState> state);
  // The live state behind a handle's slot and id, or null.
  TweenState* Resolve(uint32_t slot, uint64_t id) const;

  // Kills one top-level tween; with complete it jumps to its end first.
  void Kill(TweenState& state, bool complete);
  // Jumps to the end; auto-kill then applies.
  void Complete(TweenState& state);
  void Restart(TweenState& state);

  // By target (top-level tweens only); each returns how many tweens it affected.
  int KillTweensOf(const Object& target, bool complete);
  int CompleteTweensOf(const Object& target);
  bool IsTweening(const Object& target) const;
  int KillAll(bool complete);
  // Live top-level tweens, sequences and delayed calls.
  int ActiveCount() const;

  void OnTweens() override;
  void OnTeardown() override;

 private:
  void Advance(TweenState& state, float delta);
  // After a state completed: auto-kill, or stop ticking it.
  void Settle(TweenState& state);
  void RemoveDead();
  bool IsTopLevelLive(const TweenState& state) const;

  std::vector<std::unique_ptr<TweenState>> m_tweens;  // creation order, nested ones included
  std::vector<TweenState*> m_slots;                    // handle table; null where free
  std::vector<uint32_t> m_freeSlots;
  bool m_anyDead = false;
};

}  // namespace engine
