#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Fnv1aHash.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Queries ask for the world many times a frame; the engine's service lookup hashes a type each time.
// The cache is cleared with its world, so an engine made later at the same address can't match it.
const Engine* g_cachedEngine = nullptr;
PhysicsWorld* g_cachedWorld = nullptr;

// Below these speeds (m/s, rad/s) for Bullet's deactivation time (2 s) a body falls asleep.
constexpr float c_sleepLinearSpeed = 0.1f;
constexpr float c_sleepAngularSpeed = 0.1f;

template <class T>
void InsertById(std::vector<T*>& list, T* item) {
  const auto at = std::lower_bound(list.begin(), list.end(), item, [](const T* a, const T* b) {
    return a->GetInstanceId() < b->GetInstanceId();
  });
  if (at == list.end() || *at != item) list.insert(at, item);
}

template <class T>
void EraseItem(std::vector<T*>& list, const T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : m_world(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return m_world.ShouldPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                              static_cast<const btCollisionObject*>(b->m_clientObject));
  }

 private:
  const PhysicsWorld& m_world;
};

// Combines the two surfaces of every new contact point with the engine's combine modes.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                      const btCollisionObjectWrapper* wrap1, int, int index1) {
  const Collider* a = PhysicsWorld::ColliderOf(wrap0->getCollisionObject(), index0);
  const Collider* b = PhysicsWorld::ColliderOf(wrap1->getCollisionObject(), index1);
  const PhysicMaterial* ma = a ? a->Material() : nullptr;
  const PhysicMaterial* mb = b ? b->Material() : nullptr;
  const auto friction = [](const PhysicMaterial* m) { return m ? m->DynamicFriction() : PhysicMaterial::c_defaultFriction; };
  const auto bounce = [](const PhysicMaterial* m) { return m ? m->Bounciness() : 0.0f; };
  const auto frictionMode = [](const PhysicMaterial* m) { return m ? m->FrictionCombine() : PhysicMaterialCombine::Average; };
  const auto bounceMode = [](const PhysicMaterial* m) { return m ? m->BounceCombine() : PhysicMaterialCombine::Average; };
  point.m_combinedFriction = PhysicMaterial::Combine(friction(ma), frictionMode(ma), friction(mb), frictionMode(mb));
  point.m_combinedRestitution = PhysicMaterial::Combine(bounce(ma), bounceMode(ma), bounce(mb), bounceMode(mb));
  return true;
}

void AddVector(Fnv1aHash& hash, const btVector3& v) {
  hash.AddFloat(v.x());
  hash.AddFloat(v.y());
  hash.AddFloat(v.z());
}

constexpr int c_contactPoolSize = 256;

// Caches below compare the bits of what they were made from, not ==: a -0 or a NaN must not pass for another
// value.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The basis of a rotation, made again only when the rotation's bits differ from those it was last made from.
// Making a basis is a pure function of those bits, so the kept one is exactly what making it would give.
const btMatrix3x3& KeptBasis(BasisCache& cache, const Quaternion& rotation) {
  static_assert(sizeof(Quaternion) == 4 * sizeof(float));
  if (!cache.known || !SameBits(cache.rotation, rotation)) {
    cache.basis.setRotation(ToBullet(rotation));
    cache.rotation = rotation;
    cache.known = true;
  }
  return cache.basis;
}

// Whether Bullet boxes the object itself at the start of every step: an object kept awake for good. Kinematic
// bodies and the colliders riding a body are kept so, and nothing but their re-insertion changes that.
bool BoxedByEveryStep(const btCollisionObject& object) {
  return object.isKinematicObject() && object.getActivationState() == DISABLE_DEACTIVATION;
}

// The box Bullet's update gives a kinematic object: its shape's box at its world transform, grown by the
// contact threshold (the swept box of the continuous mode is only for dynamic bodies).
void KinematicBox(const btCollisionObject& object, btVector3& boxMin, btVector3& boxMax) {
  object.getCollisionShape()->getAabb(object.getWorldTransform(), boxMin, boxMax);
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  boxMin -= threshold;
  boxMax += threshold;
}

// A box's corners are the first three lanes of each vector; the broadphase reads nothing else of them.
bool SameCorner(const btVector3& a, const btVector3& b) {
  return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

// Whether the proxy already holds this box, in the broadphase's moving set and within the volume it keeps
// there, so that handing it the box again would move nothing in its trees.
bool HoldsBox(const btDbvtProxy& proxy, const btVector3& boxMin, const btVector3& boxMax) {
  return proxy.stage != btDbvtBroadphase::STAGECOUNT && SameCorner(boxMin, proxy.m_aabbMin) &&
         SameCorner(boxMax, proxy.m_aabbMax) && proxy.leaf->volume.Contain(btDbvtVolume::FromMM(boxMin, boxMax));
}

// Bullet's update refuses a box this large on a non-static object (it stops simulating it, with a warning);
// well below that bound the answer is the same however the length is summed.
bool FarBelowRunawaySize(const btVector3& boxMin, const btVector3& boxMax) {
  return (boxMax - boxMin).length2() < 1e11f;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : EngineService(engine) {
  // Bullet's default pools hold 4096 contact manifolds and algorithms, about 3 MB touched when the world is
  // made. A level needs a few dozen at a time, and a full pool falls back to the heap, so smaller pools
  // only make the world quicker to create.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = c_contactPoolSize;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = c_contactPoolSize;
  m_configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
  m_dispatcher = std::make_unique<btCollisionDispatcher>(m_configuration.get());
  m_broadphase = std::make_unique<btDbvtBroadphase>();
  m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  m_world = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                      m_configuration.get());
  // Gravity is ours, applied with the drag before each step.
  m_world->setGravity(btVector3(0, 0, 0));
  // Static colliders only change when their transform does; we update those boxes ourselves.
  m_world->setForceUpdateAllAabbs(false);
  m_world->getDispatchInfo().m_deterministicOverlappingPairs = true;
  m_pairFilter = std::make_unique<PairFilter>(*this);
  m_broadphase->getOverlappingPairCache()->setOverlapFilterCallback(m_pairFilter.get());
  m_emptyShape = std::make_unique<btEmptyShape>();
  m_contacts = std::make_unique<ContactTracker>(*this);
  m_queries = std::make_unique<PhysicsQueries>(*this);
  std::fill(std::begin(m_layerCollisions), std::end(m_layerCollisions), ~uint32_t{0});
  gContactAddedCallback = &CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
  // Normally every collider and body has left already; take out any that did not, so none points here.
  for (Collider* collider : std::vector<Collider*>(m_colliders)) RemoveCollider(*collider);
  for (Rigidbody* body : std::vector<Rigidbody*>(m_bodies)) RemoveBody(*body);
  if (gContactAddedCallback == &CombineMaterials) gContactAddedCallback = nullptr;
  if (g_cachedWorld == this) {
    g_cachedWorld = nullptr;
    g_cachedEngine = nullptr;
  }
  m_world.reset();
  m_solver.reset();
  m_broadphase.reset();
  m_dispatcher.reset();
  m_configuration.reset();
}

PhysicsWorld& PhysicsWorld::Current() {
  Engine& engine = Engine::Current();
  if (&engine != g_cachedEngine) {
    g_cachedWorld = &engine.GetService<PhysicsWorld>();
    g_cachedEngine = &engine;
  }
  return *g_cachedWorld;
}

// ------------------------------------------------------------------------------------------ settings

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  m_gravity = gravity;
  for (Rigidbody* body : m_bodies) body->m_binding->body->activate(true);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= c_layerCount || b < 0 || b >= c_layerCount) return false;
  return (m_layerCollisions[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= c_layerCount || b < 0 || b >= c_layerCount) {
    Log::Error("Layer collision between " + std::to_string(a) + " and " + std::to_string(b) +
               " refused: layers are 0 to 31");
    return;
  }
  if (LayersCollide(a, b) == collide) return;
  if (collide) {
    m_layerCollisions[a] |= 1u << b;
    m_layerCollisions[b] |= 1u << a;
  } else {
    m_layerCollisions[a] &= ~(1u << b);
    m_layerCollisions[b] &= ~(1u << a);
  }
  // Existing pairs were filtered with the old matrix: let every object find its pairs again.
  for (Collider* collider : m_colliders) RemoveColliderObject(*collider);
  for (Rigidbody* body : m_bodies) StripBody(*body);
}

bool PhysicsWorld::LayerMasksCollide(uint32_t a, uint32_t b) const {
  for (int layer = 0; layer < c_layerCount; ++layer) {
    if (((a >> layer) & 1u) && (m_layerCollisions[layer] & b)) return true;
  }
  return false;
}

uint64_t PhysicsWorld::StateHash() const {
  Fnv1aHash hash;
  for (const Rigidbody* body : m_bodies) {
    const btRigidBody& b = *body->m_binding->body;
    AddVector(hash, b.getWorldTransform().getOrigin());
    const btQuaternion q = b.getWorldTransform().getRotation();
    hash.AddFloat(q.x());
    hash.AddFloat(q.y());
    hash.AddFloat(q.z());
    hash.AddFloat(q.w());
    AddVector(hash, b.getLinearVelocity());
    AddVector(hash, b.getAngularVelocity());
  }
  return hash.Value();
}

// ------------------------------------------------------------------------------------------ membership

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.m_binding) return;
  collider.m_binding = std::make_unique<ColliderBinding>();
  collider.GetTransform().WatchPose();
  InsertById(m_colliders, &collider);
  m_attachmentsDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (!collider.m_binding) return;
  DetachCollider(collider);
  collider.m_binding.reset();
  EraseItem(m_colliders, &collider);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.m_binding) return;
  auto binding = std::make_unique<BodyBinding>();
  const Transform& transform = body.GetTransform();
  binding->motionState = std::make_unique<btDefaultMotionState>(ToBullet(transform.Position(), transform.Rotation()));
  // A compound without its own tree: bodies have few colliders.
  binding->compound = std::make_unique<btCompoundShape>(false);
  const btRigidBody::btRigidBodyConstructionInfo info(body.m_mass, binding->motionState.get(), m_emptyShape.get(),
                                                      btVector3(1, 1, 1));
  binding->body = std::make_unique<btRigidBody>(info);
  btRigidBody& b = *binding->body;
  b.setUserPointer(&body);
  b.setUserIndex(c_objectBody);
  b.setDamping(0, 0);
  b.setSleepingThresholds(c_sleepLinearSpeed, c_sleepAngularSpeed);
  b.setLinearVelocity(ToBullet(body.m_velocity));
  b.setAngularVelocity(ToBullet(body.m_angularVelocity));
  binding->poseVersion = transform.PoseVersion();
  body.m_binding = std::move(binding);
  body.GetTransform().WatchPose();
  InsertById(m_bodies, &body);
  m_attachmentsDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  if (!body.m_binding) return;
  BodyBinding& binding = *body.m_binding;
  body.m_velocity = FromBullet(binding.body->getLinearVelocity());
  body.m_angularVelocity = FromBullet(binding.body->getAngularVelocity());
  StripBody(body);
  for (Collider* collider : m_colliders) {
    ColliderBinding& c = *collider->m_binding;
    if (c.body != &body) continue;
    RemoveColliderObject(*collider);  // its flags change with the body gone
    c.body = nullptr;
    c.compoundChild = false;
    c.childIndex = -1;
  }
  body.m_binding.reset();
  EraseItem(m_bodies, &body);
  m_attachmentsDirty = true;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  switch (object->getUserIndex()) {
    case c_objectCollider: return static_cast<Collider*>(object->getUserPointer());
    case c_objectBody: {
      const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
      if (!body->m_binding) return nullptr;
      const std::vector<Collider*>& children = body->m_binding->children;
      if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
      Collider* child = children[static_cast<size_t>(childIndex)];
      return child->m_binding && child->m_binding->childIndex == childIndex ? child : nullptr;
    }
    default: return nullptr;
  }
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
  struct Side {
    const Rigidbody* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
    uint32_t layers = 0;
  };
  const auto describe = [](const btCollisionObject* object, Side& side) {
    if (!object) return false;
    if (object->getUserIndex() == c_objectCollider) {
      const auto* collider = static_cast<const Collider*>(object->getUserPointer());
      if (!collider->m_binding) return false;
      side.body = collider->m_binding->body;
      side.trigger = collider->m_isTrigger;
      side.layers = 1u << collider->m_binding->layer;
      return true;
    }
    if (object->getUserIndex() == c_objectBody) {
      const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
      if (!body->m_binding || body->m_binding->children.empty()) return false;
      side.body = body;
      side.dynamic = !body->m_isKinematic;
      side.layers = body->m_binding->layerMask;
      return true;
    }
    return false;
  };
  Side sa;
  Side sb;
  if (!describe(a, sa) || !describe(b, sb)) return false;
  if (!sa.body && !sb.body) return false;
  if (sa.body == sb.body) return false;
  if (!sa.trigger && !sb.trigger && !sa.dynamic && !sb.dynamic) return false;
  return LayerMasksCollide(sa.layers, sb.layers);
}

// ------------------------------------------------------------------------------------------ sync

void PhysicsWorld::SyncTransforms() {
  const bool attachmentsResolved = m_attachmentsDirty;
  if (attachmentsResolved) ResolveAttachments();
  if (attachmentsResolved || m_syncNeeded || m_bodySettingsChanged || MovedSinceLastWalk()) SyncOutOfStep();
  m_syncNeeded = false;
  m_bodySettingsChanged = false;
  m_syncedPoseChanges = Transform::PoseChangeCount();
  m_scannedPoseChanges = m_syncedPoseChanges;
  m_scannedLayerChanges = SceneObject::LayerChangeCount();
}

// A walk leaves every collider and body in step, each with its transform's pose version read. Until one of
// them is out of step again, a walk finds nothing to do: a pose version moves only when a transform on the
// chain is posed (or replaced), which makes the watched transform below forget its pose and move the watched
// count (every collider's and body's transform is watched); a layer moves the layer count; the binding's own
// record changes only where it is brought in step or where a sync is marked needed (a centre, read fields,
// a lost object, a stripped or changed body) or the attachments dirty (a parent, a trigger flag, membership).
bool PhysicsWorld::MovedSinceLastWalk() const {
  return Transform::WatchedPoseChangeCount() != m_walkedPoseChanges ||
         SceneObject::LayerChangeCount() != m_walkedLayerChanges;
}

void PhysicsWorld::SyncOutOfStep() {
  // Most are in step already: the check is made here, so only the others pay for the call.
  for (Collider* collider : m_colliders) {
    if (!ColliderInStep(*collider)) SyncCollider(*collider);
  }
  for (Rigidbody* body : m_bodies) {
    if (!BodyInStep(*body)) SyncBody(*body);
  }
  m_walkedPoseChanges = Transform::WatchedPoseChangeCount();
  m_walkedLayerChanges = SceneObject::LayerChangeCount();
}

void PhysicsWorld::SyncBeforeQuery() {
  // Layers are read live by the queries; everything else that matters bumps one of these.
  if (!m_attachmentsDirty && !m_syncNeeded && Transform::PoseChangeCount() == m_syncedPoseChanges) return;
  SyncTransforms();
}

void PhysicsWorld::ResolveAttachments() {
  m_attachmentsDirty = false;
  for (Collider* collider : m_colliders) {
    ColliderBinding& binding = *collider->m_binding;
    Rigidbody* body = FindBodyFor(*collider);
    if (body && !collider->CanMoveWithBody()) {
      if (!binding.warnedStatic) {
        Log::Warning("Mesh collider on " + collider->Name() + " can't move with a body: it stays static", collider);
        binding.warnedStatic = true;
      }
      body = nullptr;
    }
    const bool asChild = body && !collider->m_isTrigger;
    if (body == binding.body && asChild == binding.compoundChild) {
      // Same place; a trigger flag that changed on an own object still needs new flags.
      if (binding.objectInWorld && binding.object->getCollisionFlags() != ColliderObjectFlags(*collider)) {
        RemoveColliderObject(*collider);
      }
      continue;
    }
    DetachCollider(*collider);
    binding.body = body;
    if (asChild) {
      StripBody(*body);
      body->m_binding->children.push_back(collider);
      binding.compoundChild = true;
    }
  }
}

Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
  for (const SceneObject* object = &collider.GetSceneObject(); object; object = object->ParentObject()) {
    Rigidbody* body = object->GetComponent<Rigidbody>();
    if (body && body->m_binding) return body;
  }
  return nullptr;
}

void PhysicsWorld::DetachCollider(Collider& collider) {
  ColliderBinding& binding = *collider.m_binding;
  if (binding.compoundChild && binding.body) {
    StripBody(*binding.body);
    EraseItem(binding.body->m_binding->children, &collider);
  }
  RemoveColliderObject(collider);
  binding.body = nullptr;
  binding.compoundChild = false;
  binding.childIndex = -1;
}

bool PhysicsWorld::ColliderInStep(const Collider& collider) {
  const ColliderBinding& binding = *collider.m_binding;
  const bool ownObjectReady = binding.compoundChild || binding.objectInWorld;
  return collider.GetTransform().PoseVersion() == binding.poseVersion &&
         collider.GetSceneObject().Layer() == binding.layer && !binding.shapeDirty && ownObjectReady;
}

bool PhysicsWorld::BodyInStep(const Rigidbody& body) {
  const BodyBinding& binding = *body.m_binding;
  return !binding.rebuild && !binding.boxStale && body.GetTransform().PoseVersion() == binding.poseVersion;
}

void PhysicsWorld::SyncCollider(Collider& collider) {
  ColliderBinding& binding = *collider.m_binding;
  const Transform& transform = collider.GetTransform();
  const uint64_t version = transform.PoseVersion();
  const int layer = collider.GetSceneObject().Layer();

  const Vector3 scale = transform.LossyScale();
  const bool reshape = binding.shapeDirty || !binding.shape.shape || !(scale == binding.shapeScale);
  const bool layerChanged = layer != binding.layer;
  binding.layer = layer;
  binding.poseVersion = version;

  if (binding.compoundChild) {
    Rigidbody& body = *binding.body;
    if (reshape || layerChanged) StripBody(body);
    if (reshape) EnsureShape(collider, scale);
    if (!body.m_binding->rebuild && binding.childIndex >= 0) UpdateChildFrame(collider, body);
    return;
  }

  // An object in the world must leave it before its shape is replaced, and to meet the pair filter again.
  if (reshape || layerChanged) RemoveColliderObject(collider);
  if (reshape) EnsureShape(collider, scale);
  if (!binding.object) binding.object = std::make_unique<btCollisionObject>();
  binding.object->setCollisionShape(binding.shape.shape.get());
  binding.object->setWorldTransform(ColliderWorldTransform(collider));
  if (binding.objectInWorld) {
    UpdateBox(*binding.object);
  } else {
    InsertColliderObject(collider);
  }
}

// A box update changes the broadphase even when the box stays: its moving set keeps the proxies updated in the
// last two steps, and an update restamps the proxy and moves it to the head of the current step's list (its
// count of update calls feeds only a statistic nothing reads). For an object Bullet boxes itself at the start
// of every step, that step's own update restamps and moves it again, after any call of ours and before its
// broadphase reads the lists; moving one proxy leaves the order of the others as it was. So when the
// broadphase holds the very box the update would give, in its moving set, the call can change nothing.
// Otherwise the box worked out for the check is handed over as Bullet's update would hand it.
void PhysicsWorld::UpdateBox(btCollisionObject& object) {
  if (BoxedByEveryStep(object)) {
    UpdateKinematicBox(object);
  } else {
    m_world->updateSingleAabb(&object);
  }
}

// Kept out of line, so that the static colliders' updates pay for no frame of its own.
[[gnu::noinline]] void PhysicsWorld::UpdateKinematicBox(btCollisionObject& object) {
  btVector3 boxMin;
  btVector3 boxMax;
  KinematicBox(object, boxMin, boxMax);
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (HoldsBox(*static_cast<const btDbvtProxy*>(proxy), boxMin, boxMax)) return;
  if (object.isStaticObject() || FarBelowRunawaySize(boxMin, boxMax)) {
    m_broadphase->setAabb(proxy, boxMin, boxMax, m_dispatcher.get());
  } else {
    m_world->updateSingleAabb(&object);
  }
}

void PhysicsWorld::EnsureShape(Collider& collider, const Vector3& scale) {
  ColliderBinding& binding = *collider.m_binding;
  binding.shape = collider.BuildShape(scale);
  if (!binding.shape.shape) binding.shape.shape = std::make_unique<btEmptyShape>();
  binding.shapeScale = scale;
  binding.shapeDirty = false;
}

void PhysicsWorld::InsertColliderObject(Collider& collider) {
  ColliderBinding& binding = *collider.m_binding;
  btCollisionObject& object = *binding.object;
  object.setCollisionFlags(ColliderObjectFlags(collider));
  object.setUserPointer(&collider);
  object.setUserIndex(c_objectCollider);
  // A static object never needs narrowphase with a sleeping body; a trigger riding a body always does.
  object.forceActivationState(binding.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  m_world->addCollisionObject(&object);
  binding.objectInWorld = true;
}

void PhysicsWorld::RemoveColliderObject(Collider& collider) {
  ColliderBinding& binding = *collider.m_binding;
  if (!binding.objectInWorld) return;
  WakeBodiesTouching(binding.object.get());
  m_world->removeCollisionObject(binding.object.get());
  binding.objectInWorld = false;
  m_syncNeeded = true;
}

int PhysicsWorld::ColliderObjectFlags(const Collider& collider) const {
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags |= collider.m_binding->body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (collider.m_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  return flags;
}

btTransform PhysicsWorld::ColliderWorldTransform(Collider& collider) {
  const btMatrix3x3& basis = KeptBasis(collider.m_binding->basis, collider.GetTransform().Rotation());
  return btTransform(basis, ToBullet(collider.WorldCenter()));
}

btTransform PhysicsWorld::BodyPose(Rigidbody& body) {
  const Transform& transform = body.GetTransform();
  const btMatrix3x3& basis = KeptBasis(body.m_binding->basis, transform.Rotation());
  return btTransform(basis, ToBullet(transform.Position()));
}

// The child frame is made from the body's world pose and the collider's (its rotation and world centre) alone,
// by the same arithmetic each time, so while those read the same bits the kept frame is the one making it again
// would give. A camera that sets its pose each frame moves every piece under it without changing those bits.
const btTransform& PhysicsWorld::ChildTransform(Collider& collider, Rigidbody& body) {
  ColliderBinding& binding = *collider.m_binding;
  ChildFrameCache& cache = binding.childFrame;
  const Transform& bodyTransform = body.GetTransform();
  const Quaternion bodyRotation = bodyTransform.Rotation();
  const Vector3 bodyPosition = bodyTransform.Position();
  const Quaternion rotation = collider.GetTransform().Rotation();
  const Vector3 center = collider.WorldCenter();
  if (cache.known && SameBits(cache.bodyRotation, bodyRotation) && SameBits(cache.bodyPosition, bodyPosition) &&
      SameBits(cache.rotation, rotation) && SameBits(cache.center, center)) {
    return cache.frame;
  }
  const btTransform bodyPose(KeptBasis(body.m_binding->basis, bodyRotation), ToBullet(bodyPosition));
  const btTransform frame(KeptBasis(binding.basis, rotation), ToBullet(center));
  cache.frame = bodyPose.inverse() * frame;
  cache.bodyRotation = bodyRotation;
  cache.bodyPosition = bodyPosition;
  cache.rotation = rotation;
  cache.center = center;
  cache.known = true;
  return cache.frame;
}

// Bullet's update of a child stores the frame and recalculates the compound's box from all its children. Storing
// the bits it already holds changes nothing, and the box is a pure function of the children's frames and shapes:
// once it was recalculated after the compound was last built, it is what recalculating it again gives until a
// child changes, and every change of a child is an update (which recalculates) or a rebuild. A rebuild leaves it
// stale: removing children does not shrink the box, and adding them only grows it.
void PhysicsWorld::UpdateChildFrame(Collider& collider, Rigidbody& body) {
  BodyBinding& binding = *body.m_binding;
  const int index = collider.m_binding->childIndex;
  const btTransform& frame = ChildTransform(collider, body);
  if (binding.compoundBoxRecalculated && SameBits(frame, binding.compound->getChildTransform(index))) return;
  binding.compound->updateChildTransform(index, frame, true);
  binding.compoundBoxRecalculated = true;
  binding.boxStale = true;
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
  BodyBinding& binding = *body.m_binding;
  if (binding.rebuild) RebuildBody(body);
  const Transform& transform = body.GetTransform();
  const uint64_t version = transform.PoseVersion();
  if (version == binding.poseVersion) {
    // Only a part moved within the body: the broadphase still has the box of the body as it was.
    if (binding.boxStale && binding.inWorld) UpdateBox(*binding.body);
    binding.boxStale = false;
    return;
  }
  // Moved from outside the simulation: a dynamic body is placed there; a kinematic one keeps its last
  // pose as the start of a sweep, so the next step pushes whatever lies in the way.
  binding.poseVersion = version;
  const btTransform pose = BodyPose(body);
  binding.motionState->setWorldTransform(pose);
  binding.body->setWorldTransform(pose);
  if (!body.m_isKinematic) {
    binding.body->setInterpolationWorldTransform(pose);
    binding.body->activate(true);
  }
  if (binding.inWorld) UpdateBox(*binding.body);
  binding.boxStale = false;
}

void PhysicsWorld::TeleportBody(Rigidbody& body) {
  BodyBinding& binding = *body.m_binding;
  const Transform& transform = body.GetTransform();
  const btTransform pose = BodyPose(body);
  binding.motionState->setWorldTransform(pose);
  binding.body->setWorldTransform(pose);
  binding.body->setInterpolationWorldTransform(pose);
  binding.poseVersion = transform.PoseVersion();
  if (!body.m_isKinematic) binding.body->activate(true);
  if (binding.inWorld) UpdateBox(*binding.body);
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
  BodyBinding& binding = *body.m_binding;
  StripBody(body);
  std::sort(binding.children.begin(), binding.children.end(), [](const Collider* a, const Collider* b) {
    return a->GetInstanceId() < b->GetInstanceId();
  });
  uint32_t layers = 0;
  for (size_t i = 0; i < binding.children.size(); ++i) {
    Collider& child = *binding.children[i];
    ColliderBinding& c = *child.m_binding;
    const Transform& childTransform = child.GetTransform();
    const Vector3 scale = childTransform.LossyScale();
    if (c.shapeDirty || !c.shape.shape || !(scale == c.shapeScale)) EnsureShape(child, scale);
    binding.compound->addChildShape(ChildTransform(child, body), c.shape.shape.get());
    c.childIndex = static_cast<int>(i);
    c.poseVersion = childTransform.PoseVersion();
    c.layer = child.GetSceneObject().Layer();
    layers |= 1u << c.layer;
  }
  binding.layerMask = layers;
  binding.compoundBoxRecalculated = false;

  btRigidBody& b = *binding.body;
  b.setCollisionShape(binding.children.empty() ? m_emptyShape.get() : binding.compound.get());
  int flags = b.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (body.m_isKinematic) {
    b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.setMassProps(0, btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(1, 1, 1);
    if (!binding.children.empty()) binding.compound->calculateLocalInertia(body.m_mass, inertia);
    b.setMassProps(body.m_mass, inertia);
    if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    b.activate(true);
  }
  b.updateInertiaTensor();
  const RigidbodyConstraints constraints = body.m_constraints;
  const auto factor = [constraints](RigidbodyConstraints flag) { return HasConstraint(constraints, flag) ? 0.0f : 1.0f; };
  b.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX), factor(RigidbodyConstraints::FreezePositionY),
                              factor(RigidbodyConstraints::FreezePositionZ)));
  b.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX), factor(RigidbodyConstraints::FreezeRotationY),
                               factor(RigidbodyConstraints::FreezeRotationZ)));

  const Transform& transform = body.GetTransform();
  const btTransform pose = BodyPose(body);
  binding.motionState->setWorldTransform(pose);
  b.setWorldTransform(pose);
  b.setInterpolationWorldTransform(pose);
  binding.poseVersion = transform.PoseVersion();

  m_world->addRigidBody(&b);
  binding.inWorld = true;
  binding.rebuild = false;
  binding.boxStale = false;
}

void PhysicsWorld::StripBody(Rigidbody& body) {
  BodyBinding& binding = *body.m_binding;
  if (binding.inWorld) {
    WakeBodiesTouching(binding.body.get());
    m_world->removeRigidBody(binding.body.get());
    binding.inWorld = false;
  }
  while (binding.compound->getNumChildShapes() > 0) {
    binding.compound->removeChildShapeByIndex(binding.compound->getNumChildShapes() - 1);
  }
  for (Collider* child : binding.children) child->m_binding->childIndex = -1;
  binding.body->setCollisionShape(m_emptyShape.get());
  binding.rebuild = true;
  m_syncNeeded = true;
}

void PhysicsWorld::WakeBodiesTouching(const btCollisionObject* object) {
  const int manifolds = m_dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    const btCollisionObject* other = manifold->getBody0() == object   ? manifold->getBody1()
                                     : manifold->getBody1() == object ? manifold->getBody0()
                                                                      : nullptr;
    if (other && other->getUserIndex() == c_objectBody) const_cast<btCollisionObject*>(other)->activate(true);
  }
}

// ------------------------------------------------------------------------------------------ step

void PhysicsWorld::ApplyBodyRequests(Rigidbody& body, float dt) {
  BodyBinding& binding = *body.m_binding;
  btRigidBody& b = *binding.body;
  binding.moved = false;
  binding.wroteBack = false;
  if (body.m_hasMovePosition || body.m_hasMoveRotation) {
    btTransform pose = b.getWorldTransform();
    if (body.m_hasMovePosition) pose.setOrigin(ToBullet(body.m_movePosition));
    if (body.m_hasMoveRotation) pose.setRotation(ToBullet(body.m_moveRotation.Normalized()));
    body.m_hasMovePosition = false;
    body.m_hasMoveRotation = false;
    binding.moved = true;
    // Bullet sweeps a kinematic body from its last pose to its motion state's during the step.
    binding.motionState->setWorldTransform(pose);
    if (!body.m_isKinematic) {
      b.setWorldTransform(pose);
      b.setInterpolationWorldTransform(pose);
      b.activate(true);
      if (binding.inWorld) m_world->updateSingleAabb(&b);
    }
  }

  const Vector3 linearChange = body.m_pendingVelocityChange;
  const Vector3 angularChange = body.m_pendingAngularVelocityChange;
  body.m_pendingVelocityChange = Vector3::Zero();
  body.m_pendingAngularVelocityChange = Vector3::Zero();
  binding.velocityBeforeStep = Vector3::Zero();
  if (body.m_isKinematic) {
    binding.wasActive = true;
    return;
  }
  if (!(linearChange == Vector3::Zero()) || !(angularChange == Vector3::Zero())) b.activate(true);
  binding.wasActive = b.isActive();
  if (!binding.wasActive) return;

  btVector3 velocity = b.getLinearVelocity();
  if (body.m_useGravity) velocity += ToBullet(m_gravity) * dt;
  velocity += ToBullet(linearChange);
  velocity *= b.getLinearFactor();
  velocity *= std::clamp(1.0f - body.m_drag * dt, 0.0f, 1.0f);
  btVector3 angular = b.getAngularVelocity() + ToBullet(angularChange);
  angular *= b.getAngularFactor();
  angular *= std::clamp(1.0f - body.m_angularDrag * dt, 0.0f, 1.0f);
  b.setLinearVelocity(velocity);
  b.setAngularVelocity(angular);
  binding.velocityBeforeStep = FromBullet(velocity);
}

void PhysicsWorld::WriteBackBody(Rigidbody& body) {
  BodyBinding& binding = *body.m_binding;
  const btRigidBody& b = *binding.body;
  const bool write = body.m_isKinematic ? binding.moved : (binding.wasActive || binding.moved || b.isActive());
  if (!write) return;
  const btTransform& pose = b.getWorldTransform();
  Transform& transform = body.GetTransform();
  transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
  binding.poseVersion = transform.PoseVersion();
  binding.wroteBack = true;
}

void PhysicsWorld::MoveRiders() {
  // Colliders riding a body that moved: compound children moved with it; triggers follow now.
  for (Collider* collider : m_colliders) {
    ColliderBinding& binding = *collider->m_binding;
    if (!binding.body || !binding.body->m_binding->wroteBack) continue;
    const uint64_t version = collider->GetTransform().PoseVersion();
    if (!binding.compoundChild && binding.objectInWorld && version != binding.poseVersion) {
      binding.object->setWorldTransform(ColliderWorldTransform(*collider));
      UpdateBox(*binding.object);
    }
    binding.poseVersion = version;
  }
}

void PhysicsWorld::OnPhysicsSimulate(float fixedDelta) {
  // A full sync leaves every collider and body in step with the scene. Until one of these changes, a new one
  // finds nothing to do: every pose change bumps the pose count (the write-back after a step too, so the
  // step after it always syncs), every layer change the layer count; shapes, centres, read fields, lost
  // objects and stripped bodies mark a sync needed; membership, parents and trigger flags mark the
  // attachments dirty; and body settings say so. A query's sync just before the step usually did this work.
  if (m_attachmentsDirty || m_syncNeeded || m_bodySettingsChanged ||
      Transform::PoseChangeCount() != m_scannedPoseChanges ||
      SceneObject::LayerChangeCount() != m_scannedLayerChanges) {
    SyncTransforms();
  }
  for (Rigidbody* body : m_bodies) ApplyBodyRequests(*body, fixedDelta);
  m_world->stepSimulation(fixedDelta, 0, fixedDelta);
  bool anyWroteBack = false;
  for (Rigidbody* body : m_bodies) {
    WriteBackBody(*body);
    anyWroteBack = anyWroteBack || body->m_binding->wroteBack;
  }
  // When no body moved, the walk over the riders would pass over every collider.
  if (anyWroteBack) MoveRiders();
  // Every pose written back was recorded above.
  m_syncedPoseChanges = Transform::PoseChangeCount();
}

void PhysicsWorld::OnPhysicsContacts() { m_contacts->Update(*m_dispatcher); }

}  // namespace engine
