#pragma once
// Internal to the tweening library: a tween of one value read through a getter and written through a
// setter. Instantiated for float, Vector2, Vector3, Color and Quaternion (quaternions slerp).
#include <functional>

#include "engine/tween/TweenState.h"

namespace engine {

template <class T>
class ValueTween : public TweenState {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Turns the end value into the one actually aimed at, once the start is known (shortest-way rotations).
  using AimFunction = std::function<T(const T& start, const T& end)>;

  ValueTween(Getter getter, Setter setter, const T& end, double duration);

  // A fixed start value, not read when the tween starts; applied at once when apply is true.
  void FixStart(const T& start, bool apply);
  void SetAimFunction(AimFunction aim) { m_aim = std::move(aim); }

 protected:
  void Startup() override;
  void ApplyAt(int loop, double position) override;
  void RewindValues() override { ApplyAt(0, 0.0); }

 private:
  Getter m_getter;
  Setter m_setter;
  AimFunction m_aim;
  T m_start{};
  T m_end{};        // as given
  T m_aimed{};      // what the tween moves to, from m_start
  bool m_startFixed = false;
};

}  // namespace engine
