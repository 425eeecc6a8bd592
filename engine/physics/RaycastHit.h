#pragma once
// One ray-cast hit. The collider pointer is valid until the collider is destroyed; read it in the same frame.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;                // world position where the ray meets the surface
  Vector3 normal;               // unit surface normal at the point, facing the ray's origin
  float distance = 0.0f;        // from the ray's origin to the point
  Collider* collider = nullptr;  // the collider that was hit

  // The body the collider moves with, or null for a static collider.
  Rigidbody* GetRigidbody() const;
  // The body's transform when there is a body, else the collider's.
  Transform* GetTransform() const;
};

}  // namespace engine
