/*
 * Derives the body and transform from the hit's collider pointer at each call, so with a null
 * collider both getters return null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

Transform* RaycastHit::GetTransform() const {
  if (Rigidbody* body = GetRigidbody()) return &body->GetTransform();
  return collider ? &collider->GetTransform() : nullptr;
}

}  // namespace engine
