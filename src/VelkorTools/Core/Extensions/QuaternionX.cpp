#include "VelkorTools/Core/Extensions/QuaternionX.h"

#include "engine/core/Random.h"

namespace VelkorTools::Core::Extensions {

bool QuaternionX::IsEqualTo(const engine::Quaternion& _quaternion, const engine::Quaternion& _other, float tolerance) {
  const float angle = engine::Quaternion::Angle(_quaternion, _other);
  return angle * angle <= tolerance * tolerance;
}

engine::Quaternion QuaternionX::RandomQuaternion() {
  // One statement per draw: the order of a function's arguments is unspecified.
  const float r1 = engine::Random::Range(-1.0f, 1.0f);
  const float r2 = engine::Random::Range(-1.0f, 1.0f);
  const float r3 = engine::Random::Range(-1.0f, 1.0f);
  return engine::Quaternion::Euler(180.0f * r1, 180.0f * r2, 180.0f * r3);
}

}  // namespace VelkorTools::Core::Extensions
