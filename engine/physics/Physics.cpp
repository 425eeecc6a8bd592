#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool HitsTriggers(QueryTriggerInteraction triggers) {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
  }
  return PhysicsWorld::Current().QueriesHitTriggers();
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Queries().Raycast(ray, maxDistance, static_cast<uint32_t>(layerMask),
                                                   HitsTriggers(triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Queries().RaycastAll(ray, maxDistance, static_cast<uint32_t>(layerMask),
                                                      HitsTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Queries().OverlapSphere(center, radius, static_cast<uint32_t>(layerMask),
                                                         HitsTriggers(triggers));
}

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Current().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !PhysicsWorld::Current().LayersCollide(layerA, layerB);
}

bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().QueriesHitTriggers(); }

void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }

void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
