#pragma once
// Internal to the tweening library: a sequence, a timeline of nested tweens, callbacks and intervals. Its
// time runs linearly (no ease). Nested tweens read their start values when the timeline first reaches them;
// a Restart loop rewinds them in reverse order, so where two of them drive the same value the earlier one's
// start value wins.
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

class SequenceState : public TweenState {
 public:
  SequenceState();

  // Adds an item at a time of the timeline; refused (false) once the sequence has started.
  bool AddTween(double at, TweenState& tween);
  bool AddCallback(double at, Callback callback);
  bool AddInterval(double at, double seconds);
  // Where Join puts the next item: the start of the last item added.
  double LastItemStart() const { return m_lastItemStart; }

  double LoopDuration() const override;
  // Whether tween is this sequence or one of its parents (it cannot be nested here).
  bool IsSelfOrAncestor(const TweenState& tween) const;

 protected:
  void Startup() override;
  void ApplyAt(int loop, double position) override;
  void BeginLoop(int loop) override;
  void RewindValues() override;
  void DieChildren(bool runKillCallbacks) override;

 private:
  enum class ItemKind { Tween, Callback, Interval };
  struct Item {
    ItemKind kind = ItemKind::Interval;
    double start = 0.0;        // seconds into the timeline
    double length = 0.0;       // an interval's seconds
    TweenState* tween = nullptr;
    Callback callback;
    double lastLocal = -1.0;   // the nested tween's time at its last render; -1 before one this loop
    bool fired = false;        // the callback ran in this loop
  };

  bool CanAdd() const;
  double ComputeDuration() const;
  void ApplyItem(Item& item, double time, bool backwards);
  void ResetCallbacks();

  std::vector<Item> m_items;  // in the order added
  double m_lastItemStart = 0.0;
  double m_cachedDuration = 0.0;  // fixed when the sequence starts
};

}  // namespace engine
