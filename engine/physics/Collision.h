#pragma once
// What a contact callback receives. It describes the pair from the receiver's side ("this" and "other") and
// lives only for the duration of the callback: copy what you need.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
  Vector3 point;                     // world position, midway between the two surfaces
  Vector3 normal;                    // unit, pointing from the other collider toward this one
  float separation = 0.0f;           // distance between the surfaces; negative while they overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the body the other collider moves with, or null when it is static
  Vector3 relativeVelocity;          // the other body's velocity minus this one's, as they met (m/s)
  std::vector<ContactPoint> contacts;  // empty in exit callbacks

  // The other body's object when it has a body, else the other collider's object.
  SceneObject& GetSceneObject() const;
  Transform& GetTransform() const;
  int ContactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine
