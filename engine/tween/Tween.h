#pragma once
// A handle to a tween, a sequence or a delayed call of the tweening library (made with Tweens). Handles are
// small values: copy them freely. Once the tween is gone (completed and auto-killed, killed, or dead with its
// target) every call on its handle is harmless: controls do nothing and queries read as inactive.
//
// Timing: a tween runs on the game clock (scaled) unless SetUnscaled() is called; delayed calls run on the
// unscaled clock by default. A tween starts at its first tick after its delay: that is when the start value
// is read. No time passes for a tween in the frame it was made, so a tween of d seconds made during frame N
// ends in the first frame at or after d seconds later; one of 0 s ends at its first tick.
#include <cstdint>
#include <functional>

namespace engine {

class AnimationCurve;
class Object;
class TweenState;
struct Color;
struct Quaternion;
struct Vector2;
struct Vector3;
enum class Ease;

// How a tween with several loops repeats.
enum class LoopType {
  Restart = 0,      // each loop starts again from the start value
  Yoyo = 1,         // every other loop runs backwards
  Incremental = 2,  // each loop continues from where the last one ended (sequences restart instead)
};

// How an Euler rotation tween turns.
enum class RotateMode {
  Fast = 0,           // the shortest way to the end angles, never more than 180 degrees per axis
  FastBeyond360 = 1,  // the full difference of the angles, whole turns included
  WorldAxisAdd = 2,   // adds the angles as a rotation about the world axes
  LocalAxisAdd = 3,   // adds the angles as a rotation about the object's own axes
};

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // State.
  // Alive: made and neither killed nor auto-killed at its end.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Inside a sequence: the sequence controls it.
  bool IsNested() const;
  // Seconds without the delay; with loops included, infinite loops give infinity.
  float Duration(bool includeLoops = true) const;
  // Seconds played without the delay.
  float Elapsed(bool includeLoops = true) const;
  float Delay() const;
  int CompletedLoops() const;

  // Settings, chainable. Delay, loops and From only take effect before the tween starts.
  // An ease; Ease::Unset means the default ease (Easing::c_defaultEase).
  Tween& SetEase(Ease ease);
  // A curve as the ease: normalised time is spread over the curve's keys from time 0 to its last key.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // loops: 1 plays once, -1 (or any negative value) loops for ever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUnscaled(bool unscaled = true);
  // The tween dies (without completing) once its target is destroyed; Tweens::Kill finds it by target.
  Tween& SetTarget(Object* target);
  // On by default: the tween is killed when it completes. Off, it stays complete until killed or restarted.
  Tween& SetAutoKill(bool autoKill);
  // A fixed start value instead of the one read when the tween starts; it is applied at once.
  Tween& From(float start);
  Tween& From(const Vector2& start);
  Tween& From(const Vector3& start);
  Tween& From(const Color& start);
  Tween& From(const Quaternion& start);

  // Callbacks: each call adds one; they run in the order added.
  Tween& OnStart(Callback callback);         // once, when the tween starts after its delay
  Tween& OnUpdate(Callback callback);        // after every update of the value
  Tween& OnStepComplete(Callback callback);  // at the end of every loop
  Tween& OnComplete(Callback callback);      // at the end of the last loop
  Tween& OnKill(Callback callback);          // when the tween dies, however it dies

  // Control. A tween inside a sequence refuses these with a warning: control the sequence.
  // Kills the tween: without complete no completion callback runs; with it, the tween jumps to its end
  // first (for infinite loops, the end of the loop in progress) and completes.
  void Kill(bool complete = false);
  // Jumps to the end and completes (then dies when auto-kill is on).
  void Complete();
  void Pause();
  void Play();
  // Back to the start values, delay included, and playing.
  void Restart();

  // Two handles of the same tween.
  friend bool operator==(const Tween& a, const Tween& b) { return a.m_slot == b.m_slot && a.m_id == b.m_id; }

 protected:
  friend class TweenService;
  friend class Sequence;
  Tween(uint32_t slot, uint64_t id) : m_slot(slot), m_id(id) {}
  // The live state, or null.
  TweenState* State() const;
  // The live state when it may be controlled directly, else null (a nested tween logs a warning).
  TweenState* StateForControl(const char* operation) const;

 private:
  template <class T>
  Tween& FromValue(const T& start);

  uint32_t m_slot = 0;
  uint64_t m_id = 0;  // never reused; 0 is no tween
};

}  // namespace engine
