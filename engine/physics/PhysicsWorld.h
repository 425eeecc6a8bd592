#pragma once
// The physics world of one engine: a Bullet world kept in step with the scene's colliders and bodies.
// Each fixed step (after the physics-step callbacks) it copies moved transforms in, applies gravity,
// forces, drag and move requests, steps Bullet once, copies the bodies' poses back to their transforms,
// then derives contact and trigger enter / stay / exit by comparing the touching pairs with the last step.
//
// Which pairs interact: at least one side must move with a body (a trigger on a static collider reports
// only bodies); contacts need a dynamic body (kinematic-kinematic and kinematic-static report nothing); a
// trigger never reports its own body; and the two layers must collide in the layer matrix. A body
// collides by the layers of all its colliders together; queries and callbacks use each collider's layer.
// Static colliders are meant to stay put: moving one does not wake a sleeping body it moves into.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/math/Vector3.h"

class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btTransform;

namespace engine {

class Collider;
class ContactTracker;
class PhysicsQueries;
class Rigidbody;

class PhysicsWorld : public EngineService {
 public:
  static constexpr int c_layerCount = 32;
  // Surfaces closer than this count as touching: resting bodies hover around zero separation.
  static constexpr float c_contactOffset = 0.01f;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // The running engine's world, created on first use.
  static PhysicsWorld& Current();

  // --- Settings
  // m/s², default (0, -9.81, 0).
  const Vector3& Gravity() const { return m_gravity; }
  void SetGravity(const Vector3& gravity);
  // Layers are 0 to 31; every pair collides by default. Out-of-range layers are refused with an error.
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  // Whether any layer of mask a collides with any layer of mask b.
  bool LayerMasksCollide(uint32_t a, uint32_t b) const;
  // Whether queries asked to follow the global setting hit triggers (default true).
  bool QueriesHitTriggers() const { return m_queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { m_queriesHitTriggers = hit; }

  // Ray casts and overlap tests; each brings the simulation up to date with the scene first.
  PhysicsQueries& Queries() { return *m_queries; }

  // Copies moved transforms, changed shapes and changed attachments into the simulation.
  void SyncTransforms();
  // The same, skipped when nothing can have changed since the last sync (queries call this).
  void SyncBeforeQuery();
  // Something besides a transform changed (a shape, a centre): the next query syncs even if nothing moved.
  void MarkSyncNeeded() { m_syncNeeded = true; }
  // A body's mass, kind or constraints changed: the next step rebuilds it (queries keep the old one).
  void BodySettingsChanged() { m_bodySettingsChanged = true; }

  // A hash of every body's pose and velocity in instance-id order: equal hashes mean equal runs (ids
  // themselves are left out, so two engines made one after the other compare).
  uint64_t StateHash() const;
  int BodyCount() const { return static_cast<int>(m_bodies.size()); }
  int ColliderCount() const { return static_cast<int>(m_colliders.size()); }

  // --- Membership: colliders and bodies join while enabled on an active object.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  // A hierarchy, trigger flag or body kind changed: attachments are resolved again before the next use.
  void AttachmentsChanged() { m_attachmentsDirty = true; }
  // Places the body at its transform's pose at once, without sweeping from where it was.
  void TeleportBody(Rigidbody& body);

  // The collider behind a Bullet object (and compound child index), or null.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
  // The broadphase pair filter: whether two Bullet objects may interact at all (see the rules above).
  bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
  btDiscreteDynamicsWorld& BulletWorld() { return *m_world; }

  // --- Frame hooks
  void OnPhysicsSimulate(float fixedDelta) override;
  void OnPhysicsContacts() override;

 private:
  // Attachments.
  void ResolveAttachments();
  Rigidbody* FindBodyFor(const Collider& collider) const;
  void DetachCollider(Collider& collider);

  // Brings every collider and body that is out of step up to date.
  void SyncOutOfStep();
  // Whether a pose or a layer may have changed since the last walk over the colliders and bodies.
  bool MovedSinceLastWalk() const;

  // Colliders.
  // Whether the simulation already has the collider's pose, layer, shape and object (nothing to sync).
  static bool ColliderInStep(const Collider& collider);
  // Brings a collider that is not in step up to date.
  void SyncCollider(Collider& collider);
  // Hands the object's box at its world transform to the broadphase, unless that could change nothing.
  void UpdateBox(btCollisionObject& object);
  void UpdateKinematicBox(btCollisionObject& object);
  void EnsureShape(Collider& collider, const Vector3& scale);
  void InsertColliderObject(Collider& collider);
  void RemoveColliderObject(Collider& collider);
  int ColliderObjectFlags(const Collider& collider) const;
  btTransform ColliderWorldTransform(Collider& collider);
  // The shape frame in the frame of the body it is a compound child of.
  static const btTransform& ChildTransform(Collider& collider, Rigidbody& body);
  // Hands a compound child's frame to its body's compound, unless the compound has it already.
  static void UpdateChildFrame(Collider& collider, Rigidbody& body);

  // Bodies.
  // Whether the body is built and the simulation has its transform's pose and its parts' box (nothing to sync).
  static bool BodyInStep(const Rigidbody& body);
  // The body's transform pose, as Bullet takes it.
  btTransform BodyPose(Rigidbody& body);
  void SyncBody(Rigidbody& body);
  void RebuildBody(Rigidbody& body);
  void StripBody(Rigidbody& body);
  void ApplyBodyRequests(Rigidbody& body, float dt);
  void WriteBackBody(Rigidbody& body);
  // After the write-back: colliders riding a body that moved take their new poses.
  void MoveRiders();
  void WakeBodiesTouching(const btCollisionObject* object);

  std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
  std::unique_ptr<btCollisionDispatcher> m_dispatcher;
  std::unique_ptr<btDbvtBroadphase> m_broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
  std::unique_ptr<btDiscreteDynamicsWorld> m_world;
  std::unique_ptr<btOverlapFilterCallback> m_pairFilter;
  std::unique_ptr<btCollisionShape> m_emptyShape;  // for bodies without colliders
  std::unique_ptr<ContactTracker> m_contacts;
  std::unique_ptr<PhysicsQueries> m_queries;

  std::vector<Collider*> m_colliders;  // enabled, in instance-id order
  std::vector<Rigidbody*> m_bodies;    // enabled, in instance-id order
  bool m_attachmentsDirty = false;
  bool m_syncNeeded = false;                     // the simulation differs from the scene beyond poses
  uint64_t m_syncedPoseChanges = ~uint64_t{0};  // Transform::PoseChangeCount() when last in step
  // What the last full sync saw, so a step can skip its own when nothing changed since (see OnPhysicsSimulate).
  uint64_t m_scannedPoseChanges = ~uint64_t{0};   // Transform::PoseChangeCount()
  uint64_t m_scannedLayerChanges = ~uint64_t{0};  // SceneObject::LayerChangeCount()
  bool m_bodySettingsChanged = false;             // since the last full sync
  // Transform::WatchedPoseChangeCount() and SceneObject::LayerChangeCount() after the last walk.
  uint64_t m_walkedPoseChanges = ~uint64_t{0};
  uint64_t m_walkedLayerChanges = ~uint64_t{0};

  Vector3 m_gravity{0.0f, -9.81f, 0.0f};
  uint32_t m_layerCollisions[c_layerCount];  // bit b of entry a: layers a and b collide
  bool m_queriesHitTriggers = true;
};

}  // namespace engine
