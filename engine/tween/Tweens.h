#pragma once
// Making tweens, and acting on them by target. Every tween here runs on the game clock unless told
// otherwise (Tween::SetUnscaled); delayed calls run on the unscaled clock unless told otherwise.
// Transform tweens target their transform, so they die with it and Kill(&transform) finds them.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

class Tweens {
 public:
  // A value read through getter when the tween starts and written through setter on every update,
  // moving to end over duration seconds. With a target, the tween dies with it.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  Object* target = nullptr);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
                  float duration, Object* target = nullptr);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                  float duration, Object* target = nullptr);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                  float duration, Object* target = nullptr);
  // Rotations move along the shorter arc.
  static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                  const Quaternion& end, float duration, Object* target = nullptr);
  // A number from `from` to `to`, handed to onValue on every update.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue,
                     Object* target = nullptr);

  // Positions.
  static Tween Move(Transform& transform, const Vector3& end, float duration);
  static Tween MoveX(Transform& transform, float end, float duration);
  static Tween MoveY(Transform& transform, float end, float duration);
  static Tween MoveZ(Transform& transform, float end, float duration);
  static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
  static Tween LocalMoveX(Transform& transform, float end, float duration);
  static Tween LocalMoveY(Transform& transform, float end, float duration);
  static Tween LocalMoveZ(Transform& transform, float end, float duration);

  // Rotations: Euler angles in degrees, or a quaternion.
  static Tween Rotate(Transform& transform, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& transform, const Vector3& endEuler, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween RotateQuaternion(Transform& transform, const Quaternion& end, float duration);
  static Tween LocalRotateQuaternion(Transform& transform, const Quaternion& end, float duration);

  // Local scale.
  static Tween Scale(Transform& transform, const Vector3& end, float duration);
  static Tween Scale(Transform& transform, float uniformEnd, float duration);
  static Tween ScaleX(Transform& transform, float end, float duration);
  static Tween ScaleY(Transform& transform, float end, float duration);
  static Tween ScaleZ(Transform& transform, float end, float duration);

  static Sequence NewSequence();
  // Calls callback after delay seconds (unscaled unless told otherwise). The call is cancelled, without
  // running, when owner is destroyed first.
  static Tween DelayedCall(float delay, std::function<void()> callback, Object* owner = nullptr, bool unscaled = true);

  // By target: top-level tweens whose target is the object. Each returns how many it affected.
  static int Kill(const Object* target, bool complete = false);
  static int Complete(const Object* target);
  static bool IsTweening(const Object* target);
  static int KillAll(bool complete = false);
  // Live top-level tweens, sequences and delayed calls.
  static int ActiveCount();
};

}  // namespace engine
