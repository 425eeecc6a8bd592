#pragma once
// Rotation comparisons and random rotations.
#include "engine/math/Quaternion.h"

namespace VelkorTools::Core::Extensions {

class QuaternionX {
 public:
  // The engine's angle between the two rotations, in degrees, is within `tolerance`.
  static bool IsEqualTo(const engine::Quaternion& _quaternion, const engine::Quaternion& _other, float tolerance);
  // Euler angles (180 r1, 180 r2, 180 r3), each r uniform in [-1, 1], drawn r1 first.
  static engine::Quaternion RandomQuaternion();
};

}  // namespace VelkorTools::Core::Extensions
