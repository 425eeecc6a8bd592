/*
 * Finds the scene object behind the other side of a contact; without a rigidbody, collider must be
 * set.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

SceneObject& Collision::GetSceneObject() const {
  return rigidbody ? rigidbody->GetSceneObject() : collider->GetSceneObject();
}

Transform& Collision::GetTransform() const { return GetSceneObject().GetTransform(); }

}  // namespace engine
