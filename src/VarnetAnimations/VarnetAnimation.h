#pragma once
// Base of the designer tween components: each one tweens one property of its own object between a start
// and an end value set in the scene, forward (start to end) or backward (end to start), with the duration,
// ease or curve and loops below. Play replaces the component's previous tween: it is killed without
// completing, the property snaps to the start value and a new tween runs from there (on the tweening
// library's default clock).
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VarnetAnimations {

class VarnetAnimation : public engine::Component {
 public:
  VarnetAnimation();

  static void Describe(engine::TypeBuilder<VarnetAnimation>& type);

  // Kills the previous tween (without completing it), snaps to the start value and starts the new tween.
  engine::Tween Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayBackwards() { Play(false); }
  // The tween made by the last Play (it may be gone since).
  engine::Tween Tweener() const { return tweener; }

  // A new tween of the property from its current value to the end value (forward) or the start value.
  virtual engine::Tween Varnet(bool forward) = 0;
  // Sets the property at once to the start value (forward) or to the end value (backward).
  virtual void SetToStartValue(bool forward) = 0;

  bool playOnAwake = false;                      // play forward when the component wakes
  float duration = 1.0f;                         // seconds
  engine::Ease ease = engine::Ease::Linear;      // Unset: ease by `curve` (linear when it has no keys)
  engine::AnimationCurve curve;                  // custom ease, used when `ease` is Unset
  int loops = 1;                                 // -1 loops for ever
  engine::LoopType loopType = engine::LoopType::Restart;
  // Editor preview state; not used at run time.
  float preview = 0.0f;
  bool previewing = false;
  float startTime = 0.0f;

 protected:
  void Awake() override;

  // Gives the new tween of Play its ease (or curve) and loops.
  void SetupTweener(bool forward);

  // The component's target of type T on its own object, looked up on first use and kept. When the object
  // has none, one error names the object and the target, and the caller tweens nothing.
  template <class T>
  T* CachedTarget(engine::Ref<T>& cache, const char* targetName) {
    if (!cache) cache = GetComponent<T>();
    if (!cache) ReportMissingTarget(targetName);
    return cache.Get();
  }

 private:
  void ReportMissingTarget(const char* targetName);

  engine::Tween tweener;                  // the tween made by the last Play
  bool m_reportedMissingTarget = false;   // the missing-target error is written once
};

}  // namespace VarnetAnimations
