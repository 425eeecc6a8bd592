#pragma once
// Conversions between the engine's math types and Bullet's (float build). Both use the same handedness-free
// quaternion algebra, so components map one to one.
#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

}  // namespace engine
