#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// What an overlap query usually finds at most.
constexpr size_t c_expectedOverlaps = 8;

// Beyond this length a first cast only finds the collider; a second, short one measures the hit.
constexpr float c_preciseRayLength = 1000.0f;

// Whether a query with this mask and trigger choice may report the collider.
bool Accepts(const Collider& collider, uint32_t layerMask, bool hitTriggers) {
  if (collider.IsTrigger() && !hitTriggers) return false;
  return (layerMask >> collider.GetSceneObject().Layer()) & 1u;
}

// Skips, before any narrowphase, objects the query can't report: foreign objects and colliders of other
// layers (a body's colliders are judged one by one once they are hit).
bool MayReport(const btBroadphaseProxy* proxy, uint32_t layerMask, bool hitTriggers) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  switch (object->getUserIndex()) {
    case c_objectCollider: return Accepts(*static_cast<const Collider*>(object->getUserPointer()), layerMask, hitTriggers);
    case c_objectBody: return true;
    default: return false;
  }
}

// The collider a hit names: a collider's own object says so at once; a body's child takes the world's look-up.
Collider* ColliderOfHit(const btCollisionObject* object, int childIndex) {
  if (object && object->getUserIndex() == c_objectCollider) return static_cast<Collider*>(object->getUserPointer());
  return PhysicsWorld::ColliderOf(object, childIndex);
}

struct RayHitRecord {
  Collider* collider = nullptr;
  float fraction = 1.0f;
  btVector3 normal;
};

// Collects ray hits on colliders the query accepts; in closest mode it keeps shortening the ray.
class RayCallback : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(uint32_t layerMask, bool hitTriggers, bool closestOnly)
      : m_layerMask(layerMask), m_hitTriggers(hitTriggers), m_closestOnly(closestOnly) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayReport(proxy, m_layerMask, m_hitTriggers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound the shape info names the child; for a mesh it names a triangle, which is ignored.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = ColliderOfHit(result.m_collisionObject, child);
    if (!collider || !Accepts(*collider, m_layerMask, m_hitTriggers)) return m_closestHitFraction;
    RayHitRecord record;
    record.collider = collider;
    record.fraction = result.m_hitFraction;
    record.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                       : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (m_closestOnly) {
      m_hits.assign(1, record);
      m_closestHitFraction = result.m_hitFraction;
      m_collisionObject = result.m_collisionObject;
    } else {
      m_hits.push_back(record);
    }
    return m_closestHitFraction;
  }

  const std::vector<RayHitRecord>& Hits() const { return m_hits; }

 private:
  uint32_t m_layerMask;
  bool m_hitTriggers;
  bool m_closestOnly;
  std::vector<RayHitRecord> m_hits;
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(const btCollisionObject& probe, uint32_t layerMask, bool hitTriggers, std::vector<Collider*>& found)
      : m_probe(probe), m_layerMask(layerMask), m_hitTriggers(hitTriggers), m_found(found) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayReport(proxy, m_layerMask, m_hitTriggers);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Closest-point tests also report near misses.
    if (point.getDistance() > 0) return 0;
    const bool probeFirst = wrap0->getCollisionObject() == &m_probe;
    Collider* collider = probeFirst ? ColliderOfHit(wrap1->getCollisionObject(), index1)
                                    : ColliderOfHit(wrap0->getCollisionObject(), index0);
    if (collider && Accepts(*collider, m_layerMask, m_hitTriggers)) m_found.push_back(collider);
    return 0;
  }

 private:
  const btCollisionObject& m_probe;
  uint32_t m_layerMask;
  bool m_hitTriggers;
  std::vector<Collider*>& m_found;
};

// Whether a sphere collider's own object touches the probe sphere, decided exactly as Bullet's sphere-sphere
// closest-point test decides it for contactTest (the same float operations in the same order: the probe
// first), so the answer is contactTest's, without making an algorithm and a contact manifold per candidate.
bool SphereTouchesProbe(const btCollisionObject& probe, const btSphereShape& probeShape,
                        const btCollisionObject& object) {
  const auto& sphere = static_cast<const btSphereShape&>(*object.getCollisionShape());
  const btVector3 diff = probe.getWorldTransform().getOrigin() - object.getWorldTransform().getOrigin();
  const btScalar length = diff.length();
  const btScalar radii = probeShape.getRadius() + sphere.getRadius();
  // Bullet reports no point when the centres are farther apart than the radii (no distance threshold).
  if (length > radii) return false;
  // It reports the point at distance length - radii, which the query keeps unless positive.
  return !(length - radii > 0);
}

// Visits what the broadphase finds in the probe's box, as contactTest does, and keeps what touches the probe.
class SphereOverlap : public btBroadphaseAabbCallback {
 public:
  SphereOverlap(btCollisionWorld& world, btCollisionObject& probe, const btSphereShape& probeShape, uint32_t layerMask,
                bool hitTriggers, std::vector<Collider*>& found)
      : m_world(world),
        m_probe(probe),
        m_probeShape(probeShape),
        m_layerMask(layerMask),
        m_hitTriggers(hitTriggers),
        m_found(found),
        m_narrowphase(probe, layerMask, hitTriggers, found) {}

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object == &m_probe || !MayReport(proxy, m_layerMask, m_hitTriggers)) return true;
    if (object->getUserIndex() == c_objectCollider &&
        object->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      if (SphereTouchesProbe(m_probe, m_probeShape, *object)) {
        m_found.push_back(static_cast<Collider*>(object->getUserPointer()));
      }
      return true;
    }
    // Any other shape takes Bullet's own closest-point test, the one contactTest would run on this pair.
    m_world.contactPairTest(&m_probe, object, m_narrowphase);
    return true;
  }

 private:
  btCollisionWorld& m_world;
  btCollisionObject& m_probe;
  const btSphereShape& m_probeShape;
  uint32_t m_layerMask;
  bool m_hitTriggers;
  std::vector<Collider*>& m_found;
  OverlapCallback m_narrowphase;
};

bool UsableRay(const Ray& ray, float maxDistance) {
  return !(ray.direction == Vector3::Zero()) && maxDistance > 0.0f && !std::isnan(maxDistance);
}

bool ByInstanceId(const Collider* a, const Collider* b) { return a->GetInstanceId() < b->GetInstanceId(); }

// An overlap finds a handful of colliders: an insertion sort beats the general one there. Ids are unique,
// so every sort gives the same order.
void SortByInstanceId(std::vector<Collider*>& colliders) {
  constexpr size_t c_small = 16;
  if (colliders.size() > c_small) {
    std::sort(colliders.begin(), colliders.end(), ByInstanceId);
    return;
  }
  for (size_t i = 1; i < colliders.size(); ++i) {
    Collider* const item = colliders[i];
    size_t j = i;
    for (; j > 0 && ByInstanceId(item, colliders[j - 1]); --j) colliders[j] = colliders[j - 1];
    colliders[j] = item;
  }
}

}  // namespace

PhysicsQueries::PhysicsQueries(PhysicsWorld& world)
    : m_world(world),
      m_probeShape(std::make_unique<btSphereShape>(1.0f)),
      m_probe(std::make_unique<btCollisionObject>()) {
  m_probe->setCollisionShape(m_probeShape.get());
  m_probe->setWorldTransform(btTransform::getIdentity());
}

PhysicsQueries::~PhysicsQueries() = default;

bool PhysicsQueries::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers, RaycastHit& hit) {
  if (!UsableRay(ray, maxDistance)) return false;
  m_world.SyncBeforeQuery();
  const float length = std::min(maxDistance, c_maxRayLength);
  RaycastHit found;
  if (!CastClosest(ray, length, layerMask, hitTriggers, found)) return false;
  if (length > c_preciseRayLength) {
    RaycastHit precise;
    if (CastClosest(ray, std::min(length, found.distance + 1.0f), layerMask, hitTriggers, precise)) found = precise;
  }
  hit = found;
  return true;
}

bool PhysicsQueries::CastClosest(const Ray& ray, float length, uint32_t layerMask, bool hitTriggers, RaycastHit& hit) {
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.GetPoint(length));
  RayCallback callback(layerMask, hitTriggers, true);
  m_world.BulletWorld().rayTest(from, to, callback);
  if (callback.Hits().empty()) return false;
  const RayHitRecord& record = callback.Hits().front();
  hit.collider = record.collider;
  hit.distance = record.fraction * length;
  hit.point = ray.GetPoint(hit.distance);
  hit.normal = FromBullet(record.normal).Normalized();
  return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                   bool hitTriggers) {
  std::vector<RaycastHit> hits;
  if (!UsableRay(ray, maxDistance)) return hits;
  m_world.SyncBeforeQuery();
  const float length = std::min(maxDistance, c_maxRayLength);
  RayCallback callback(layerMask, hitTriggers, false);
  m_world.BulletWorld().rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), callback);

  // A mesh reports every triangle it crosses and a ray may cross a shape twice: keep each collider's nearest.
  std::vector<RayHitRecord> records = callback.Hits();
  std::sort(records.begin(), records.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
    if (a.collider != b.collider) return ByInstanceId(a.collider, b.collider);
    return a.fraction < b.fraction;
  });
  records.erase(std::unique(records.begin(), records.end(),
                            [](const RayHitRecord& a, const RayHitRecord& b) { return a.collider == b.collider; }),
                records.end());
  for (const RayHitRecord& record : records) {
    RaycastHit hit;
    hit.collider = record.collider;
    hit.distance = record.fraction * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = FromBullet(record.normal).Normalized();
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return ByInstanceId(a.collider, b.collider);
  });
  return hits;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                     bool hitTriggers) {
  // Room for a handful from the start: a list grown from empty would be allocated again and again.
  std::vector<Collider*> found;
  found.reserve(c_expectedOverlaps);
  OverlapSphere(center, radius, layerMask, hitTriggers, found);
  return found;
}

void PhysicsQueries::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, bool hitTriggers,
                                   std::vector<Collider*>& found) {
  found.clear();
  if (!(radius >= 0.0f)) {
    Log::Warning("OverlapSphere with radius " + std::to_string(radius) + " finds nothing");
    return;
  }
  m_world.SyncBeforeQuery();
  // A zero radius still finds the colliders that contain the centre.
  m_probeShape->setUnscaledRadius(std::max(radius, 1e-4f));
  // The probe is only ever moved: its basis stays the identity it was given, and a query sets its origin.
  m_probe->getWorldTransform().setOrigin(ToBullet(center));
  btVector3 boxMin;
  btVector3 boxMax;
  m_probeShape->getAabb(m_probe->getWorldTransform(), boxMin, boxMax);
  SphereOverlap overlap(m_world.BulletWorld(), *m_probe, *m_probeShape, layerMask, hitTriggers, found);
  m_world.BulletWorld().getBroadphase()->aabbTest(boxMin, boxMax, overlap);
  SortByInstanceId(found);
  found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace engine
