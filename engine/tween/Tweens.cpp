/*
 * Builds tweens from a getter, a setter and an end value, and forwards actions by target to the
 * service. The transform shortcuts wrap a property in closures, and a shared maker checks the
 * duration, hands the new state to the current TweenService and sets the target on the returned
 * handle. Start values are not read here: the getter runs when the tween starts, so a delayed or
 * sequenced tween begins from the value held at that moment.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// NaN fails the comparison, so it ends up at 0 together with negative and infinite values. A
// duration of 0 makes the tween finish on its first render after the delay.
double CheckedDuration(float duration) {
  if (duration >= 0.0f && std::isfinite(duration)) return duration;
  Log::Warning("Tween: duration " + std::to_string(duration) + " is not a finite non-negative time; 0 is used.");
  return 0.0;
}

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration,
                     Object* target, typename ValueTween<T>::AimFunction aim = nullptr) {
  auto state = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, CheckedDuration(duration));
  // Without an aim function the tween heads for the end value exactly as given.
  if (aim) state->SetAimFunction(std::move(aim));
  Tween handle = TweenService::Current().Adopt(std::move(state));
  handle.SetTarget(target);
  return handle;
}

// A vector property of a transform: how to read it and how to write it.
struct VectorProperty {
  std::function<Vector3()> get;
  std::function<void(Vector3)> set;
};

// The closures hold the transform by reference and must not run after it is gone. The makers below
// therefore pass the transform as the tween's target, which ties the tween's life to it.
VectorProperty WorldPosition(Transform& t) {
  return {[&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }};
}
VectorProperty LocalPosition(Transform& t) {
  return {[&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }};
}
VectorProperty LocalScale(Transform& t) {
  return {[&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }};
}

Tween MakeVectorTween(Transform& t, VectorProperty property, const Vector3& end, float duration) {
  return MakeValueTween<Vector3>(std::move(property.get), std::move(property.set), end, duration, &t);
}

// One axis (0 x, 1 y, 2 z) of a vector property; the other axes are kept as they are at each update.
Tween MakeAxisTween(Transform& t, VectorProperty property, int axis, float end, float duration) {
  // Both closures share one property, because the setter has to read the vector before it can
  // write one axis.
  auto shared = std::make_shared<VectorProperty>(std::move(property));
  std::function<float()> getter = [shared, axis] { return shared->get()[axis]; };
  std::function<void(float)> setter = [shared, axis](float v) {
    // Reading the live vector at each update lets tweens of different axes run together on one
    // transform. A vector kept from the start would undo what the others wrote.
    Vector3 value = shared->get();
    value[axis] = v;
    shared->set(value);
  };
  return MakeValueTween<float>(std::move(getter), std::move(setter), end, duration, &t);
}

// "Fast" rotations: each angle moves by at most half a turn.
Vector3 ShortestEulerAim(const Vector3& start, const Vector3& end) {
  // The aim is the start plus the signed shortest difference, so it may leave the 0 to 360 range:
  // from 350 to 10 the difference is 20 and the aim 370, which turns forward by 20 degrees instead
  // of back by 340.
  return {start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
          start.z + Mathf::DeltaAngle(start.z, end.z)};
}

// An Euler tween of the world rotation, or of the local one.
Tween MakeEulerTween(Transform& t, const Vector3& endEuler, float duration, RotateMode mode, bool local) {
  // These two modes tween the Euler angles themselves, while the others tween an added rotation.
  if (mode == RotateMode::Fast || mode == RotateMode::FastBeyond360) {
    std::function<Vector3()> getter = [&t, local] { return local ? t.LocalEulerAngles() : t.EulerAngles(); };
    std::function<void(Vector3)> setter = [&t, local](Vector3 v) {
      if (local) {
        t.SetLocalEulerAngles(v);
      } else {
        t.SetEulerAngles(v);
      }
    };
    // Only Fast gets the shortest aim. FastBeyond360 keeps the raw end angles, so going from 0 to
    // 720 makes two full turns.
    return MakeValueTween<Vector3>(std::move(getter), std::move(setter), endEuler, duration, &t,
                                   mode == RotateMode::Fast ? ShortestEulerAim : nullptr);
  }
  // The axis-add modes turn the rotation held at the start by a growing extra rotation.
  auto startRotation = std::make_shared<Quaternion>();
  const bool worldAxes = mode == RotateMode::WorldAxisAdd;
  // The getter has a side effect: when the tween starts it stores the current rotation for the
  // setter. It returns zero because the tweened value is the extra rotation, which grows from
  // nothing to endEuler.
  std::function<Vector3()> getter = [&t, local, startRotation] {
    *startRotation = local ? t.LocalRotation() : t.Rotation();
    return Vector3::Zero();
  };
  std::function<void(Vector3)> setter = [&t, local, worldAxes, startRotation](Vector3 v) {
    const Quaternion extra = Quaternion::Euler(v);
    // The factor order picks the axes: extra on the left turns about the fixed axes of the space
    // being written, on the right about the axes of the start rotation. Each update works from the
    // stored start, so errors do not build up from frame to frame.
    const Quaternion q = worldAxes ? extra * *startRotation : *startRotation * extra;
    if (local) {
      t.SetLocalRotation(q);
    } else {
      t.SetRotation(q);
    }
  };
  return MakeValueTween<Vector3>(std::move(getter), std::move(setter), endEuler, duration, &t);
}

}  // namespace

// The To overloads differ only in the value type, which selects the interpolation used.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                 Object* target) {
  return MakeValueTween<float>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
                 float duration, Object* target) {
  return MakeValueTween<Vector2>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                 float duration, Object* target) {
  return MakeValueTween<Vector3>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                 float duration, Object* target) {
  return MakeValueTween<Color>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, const Quaternion& end,
                 float duration, Object* target) {
  return MakeValueTween<Quaternion>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue, Object* target) {
  // No getter is needed, since the start is fixed on the next line and Startup then skips reading
  // one.
  auto state = std::make_unique<ValueTween<float>>(nullptr, std::move(onValue), to, CheckedDuration(duration));
  // Passing false keeps onValue from being called during this call; its first value comes with the
  // first render after the delay.
  state->FixStart(from, false);
  Tween handle = TweenService::Current().Adopt(std::move(state));
  handle.SetTarget(target);
  return handle;
}

Tween Tweens::Move(Transform& t, const Vector3& end, float duration) {
  return MakeVectorTween(t, WorldPosition(t), end, duration);
}
// The single-axis variants pass the index of their component: 0 for x, 1 for y, 2 for z.
Tween Tweens::MoveX(Transform& t, float end, float duration) { return MakeAxisTween(t, WorldPosition(t), 0, end, duration); }
Tween Tweens::MoveY(Transform& t, float end, float duration) { return MakeAxisTween(t, WorldPosition(t), 1, end, duration); }
Tween Tweens::MoveZ(Transform& t, float end, float duration) { return MakeAxisTween(t, WorldPosition(t), 2, end, duration); }

Tween Tweens::LocalMove(Transform& t, const Vector3& end, float duration) {
  return MakeVectorTween(t, LocalPosition(t), end, duration);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float duration) {
  return MakeAxisTween(t, LocalPosition(t), 0, end, duration);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration) {
  return MakeAxisTween(t, LocalPosition(t), 1, end, duration);
}
Tween Tweens::LocalMoveZ(Transform& t, float end, float duration) {
  return MakeAxisTween(t, LocalPosition(t), 2, end, duration);
}

Tween Tweens::Rotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
  return MakeEulerTween(t, endEuler, duration, mode, false);
}
Tween Tweens::LocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
  return MakeEulerTween(t, endEuler, duration, mode, true);
}

// Interpolates the quaternions directly, so no Euler angles are involved and the end is an
// orientation, not a number of turns.
Tween Tweens::RotateQuaternion(Transform& t, const Quaternion& end, float duration) {
  return MakeValueTween<Quaternion>([&t] { return t.Rotation(); }, [&t](Quaternion q) { t.SetRotation(q); }, end,
                                    duration, &t);
}
Tween Tweens::LocalRotateQuaternion(Transform& t, const Quaternion& end, float duration) {
  return MakeValueTween<Quaternion>([&t] { return t.LocalRotation(); },
                                    [&t](Quaternion q) { t.SetLocalRotation(q); }, end, duration, &t);
}

Tween Tweens::Scale(Transform& t, const Vector3& end, float duration) {
  return MakeVectorTween(t, LocalScale(t), end, duration);
}
Tween Tweens::Scale(Transform& t, float uniformEnd, float duration) {
  // Becomes an ordinary vector tween, so all three axes are written together even when they start
  // from different scales.
  return Scale(t, Vector3(uniformEnd, uniformEnd, uniformEnd), duration);
}
Tween Tweens::ScaleX(Transform& t, float end, float duration) { return MakeAxisTween(t, LocalScale(t), 0, end, duration); }
Tween Tweens::ScaleY(Transform& t, float end, float duration) { return MakeAxisTween(t, LocalScale(t), 1, end, duration); }
Tween Tweens::ScaleZ(Transform& t, float end, float duration) { return MakeAxisTween(t, LocalScale(t), 2, end, duration); }

Sequence Tweens::NewSequence() { return Sequence(TweenService::Current().Adopt(std::make_unique<SequenceState>())); }

// A delayed call is a tween of zero length with nothing to apply: the first render past the delay
// finds it done and fires onComplete, which holds the callback. Killing it earlier without
// completing it means the callback does not run.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, Object* owner, bool unscaled) {
  auto state = std::make_unique<TweenState>(TweenState::Kind::DelayedCall, 0.0);
  state->onComplete.push_back(std::move(callback));
  state->unscaled = unscaled;
  Tween handle = TweenService::Current().Adopt(std::move(state));
  handle.SetDelay(delay).SetTarget(owner);
  return handle;
}

int Tweens::Kill(const Object* target, bool complete) {
  // A null target matches nothing and returns 0 before the service is asked for, so targetless
  // tweens cannot be killed this way.
  return target ? TweenService::Current().KillTweensOf(*target, complete) : 0;
}

int Tweens::Complete(const Object* target) { return target ? TweenService::Current().CompleteTweensOf(*target) : 0; }

// Null gives false here as well, by the short-circuit.
bool Tweens::IsTweening(const Object* target) { return target && TweenService::Current().IsTweening(*target); }

int Tweens::KillAll(bool complete) { return TweenService::Current().KillAll(complete); }

int Tweens::ActiveCount() { return TweenService::Current().ActiveCount(); }

}  // namespace engine
