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

// Beyond this length a first cast only finds the collider; a second, short one measures the hit.
constexpr float c_preciseRayLength = 1000.0f;

using Filter = bool (*)(const Collider&, uint32_t, bool);

// Skips, before any narrowphase, objects the query can't report: foreign objects and colliders of other
// layers (a body's colliders are judged one by one once they are hit).
bool MayReport(const btBroadphaseProxy* proxy, Filter filter, uint32_t layerMask, bool hitTriggers) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  switch (object->getUserIndex()) {
    case c_objectCollider: return filter(*static_cast<const Collider*>(object->getUserPointer()), layerMask, hitTriggers);
    case c_objectBody: return true;
    default: return false;
  }
}

struct RayHitRecord {
  Collider* collider = nullptr;
  float fraction = 1.0f;
  btVector3 normal;
};

// Collects ray hits on colliders the query accepts; in closest mode it keeps shortening the ray.
class RayCallback : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(Filter filter, uint32_t layerMask, bool hitTriggers, bool closestOnly)
      : m_filter(filter), m_layerMask(layerMask), m_hitTriggers(hitTriggers), m_closestOnly(closestOnly) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayReport(proxy, m_filter, m_layerMask, m_hitTriggers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound the shape info names the child; for a mesh it names a triangle, which is ignored.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = PhysicsWorld::ColliderOf(result.m_collisionObject, child);
    if (!collider || !m_filter(*collider, m_layerMask, m_hitTriggers)) return m_closestHitFraction;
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
  Filter m_filter;
  uint32_t m_layerMask;
  bool m_hitTriggers;
  bool m_closestOnly;
  std::vector<RayHitRecord> m_hits;
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(const btCollisionObject& probe, Filter filter, uint32_t layerMask, bool hitTriggers)
      : m_probe(probe), m_filter(filter), m_layerMask(layerMask), m_hitTriggers(hitTriggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayReport(proxy, m_filter, m_layerMask, m_hitTriggers);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Closest-point tests also report near misses.
    if (point.getDistance() > 0) return 0;
    const bool probeFirst = wrap0->getCollisionObject() == &m_probe;
    Collider* collider = probeFirst ? PhysicsWorld::ColliderOf(wrap1->getCollisionObject(), index1)
                                    : PhysicsWorld::ColliderOf(wrap0->getCollisionObject(), index0);
    if (collider && m_filter(*collider, m_layerMask, m_hitTriggers)) m_found.push_back(collider);
    return 0;
  }

  std::vector<Collider*>& Found() { return m_found; }

 private:
  const btCollisionObject& m_probe;
  Filter m_filter;
  uint32_t m_layerMask;
  bool m_hitTriggers;
  std::vector<Collider*> m_found;
};

bool UsableRay(const Ray& ray, float maxDistance) {
  return !(ray.direction == Vector3::Zero()) && maxDistance > 0.0f && !std::isnan(maxDistance);
}

bool ByInstanceId(const Collider* a, const Collider* b) { return a->GetInstanceId() < b->GetInstanceId(); }

}  // namespace

bool PhysicsQueries::Accepts(const Collider& collider, uint32_t layerMask, bool hitTriggers) {
  if (collider.IsTrigger() && !hitTriggers) return false;
  return (layerMask >> collider.GetSceneObject().Layer()) & 1u;
}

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
  RayCallback callback(&PhysicsQueries::Accepts, layerMask, hitTriggers, true);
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
  RayCallback callback(&PhysicsQueries::Accepts, layerMask, hitTriggers, false);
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
  if (!(radius >= 0.0f)) {
    Log::Warning("OverlapSphere with radius " + std::to_string(radius) + " finds nothing");
    return {};
  }
  m_world.SyncBeforeQuery();
  // A zero radius still finds the colliders that contain the centre.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  OverlapCallback callback(probe, &PhysicsQueries::Accepts, layerMask, hitTriggers);
  m_world.BulletWorld().contactTest(&probe, callback);
  std::vector<Collider*>& found = callback.Found();
  std::sort(found.begin(), found.end(), ByInstanceId);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return std::move(found);
}

}  // namespace engine
