#pragma once
// The simulation side of colliders and bodies: Bullet objects and what the world needs to keep them in step
// with the scene. Only the physics sources include this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

// Tags in btCollisionObject::getUserIndex(): what getUserPointer() points at.
enum PhysicsObjectKind : int {
  c_objectUnknown = -1,   // Bullet's default: query probes and the like
  c_objectCollider = 1,   // a Collider with its own object
  c_objectBody = 2,       // a Rigidbody; its compound's child i is binding->children[i]
};

// A collision shape with whatever it reads from (triangle data for meshes); the shape goes first.
struct ColliderShape {
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> shape;
};

// A rotation's basis kept with the rotation it was made from, so a pose whose rotation stayed need not make
// it again (see KeptBasis in PhysicsWorld.cpp).
struct BasisCache {
  btMatrix3x3 basis;
  Quaternion rotation;
  bool known = false;
};

// The shape frame of a compound child in its body's frame, kept with the world poses it was made from.
struct ChildFrameCache {
  Quaternion bodyRotation;
  Vector3 bodyPosition;
  Quaternion rotation;                        // of the collider's transform
  Vector3 center;                             // the collider's world centre
  btTransform frame;
  bool known = false;
};

// The contact and trigger callbacks of a collider that no component was found to hear, with what that finding
// rests on (see ContactTracker::CollectReceivers).
struct UnheardCallbacks {
  uint64_t wakesAndEnables = ~uint64_t{0};    // Component::WakesAndEnables() when found
  const Rigidbody* body = nullptr;            // the body the collider rode then
  uint8_t callbacks = 0;                      // Component::ContactCallback bits
};

struct ColliderBinding {
  ColliderShape shape;
  Vector3 shapeScale;                         // lossy scale the shape was built for
  bool shapeDirty = true;
  std::unique_ptr<btCollisionObject> object;  // own object, when not a child of a body's compound
  bool objectInWorld = false;
  Rigidbody* body = nullptr;                  // the body it moves with, or null when static
  bool compoundChild = false;                 // listed in the body's children (solid part of the body)
  int childIndex = -1;                        // index in the body's compound once built, else -1
  uint64_t poseVersion = ~uint64_t{0};        // transform pose version last copied to the simulation
  int layer = 0;                              // object layer last copied
  BasisCache basis;                           // of the shape frame's world rotation
  ChildFrameCache childFrame;                 // while a compound child
  bool warnedStatic = false;                  // a mesh under a body said once that it stays static
  UnheardCallbacks unheard;                   // for the contact reports
};

struct BodyBinding {
  std::unique_ptr<btDefaultMotionState> motionState;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> children;            // compound children, by index
  bool inWorld = false;
  bool rebuild = true;                        // compound, mass or kind changed: rebuild and reinsert
  bool compoundBoxRecalculated = false;       // from the children as they are, since the compound was built
  bool boxStale = false;                      // a part moved within the body since the broadphase took its box
  uint64_t poseVersion = ~uint64_t{0};
  uint32_t layerMask = 0;                     // layers of the children, for the pair filter
  BasisCache basis;                           // of the transform's world rotation
  Vector3 velocityBeforeStep;                 // for contact reports
  bool moved = false;                         // a move request was applied this step
  bool wasActive = false;                     // awake when the step began
  bool wroteBack = false;                     // the transform took the simulated pose after the step
};

}  // namespace engine
