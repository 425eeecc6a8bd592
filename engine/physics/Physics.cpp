/*
 * Forwards static calls to whichever PhysicsWorld is current at the time of the call, keeping no
 * state of its own. Queries turn the trigger choice into a plain bool and the signed layer mask
 * into unsigned bits, then run on that world's PhysicsQueries. Settings are read from and written
 * to the world itself.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// An explicit choice overrides the world's setting, which is consulted only for UseGlobal.
bool HitsTriggers(const PhysicsWorld& world, QueryTriggerInteraction triggers) {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
  }
  return world.QueriesHitTriggers();
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The world is fetched once, so the trigger setting and the query come from the same one.
  PhysicsWorld& world = PhysicsWorld::Current();
  return world.Queries().Raycast(ray, maxDistance, static_cast<uint32_t>(layerMask), HitsTriggers(world, triggers),
                                 hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

// Costs as much as the full query: the nearest hit is still found and measured, then dropped.
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

// A zero direction, or a maxDistance that is zero, negative or NaN, gives an empty list.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  PhysicsWorld& world = PhysicsWorld::Current();
  return world.Queries().RaycastAll(ray, maxDistance, static_cast<uint32_t>(layerMask), HitsTriggers(world, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld& world = PhysicsWorld::Current();
  return world.Queries().OverlapSphere(center, radius, static_cast<uint32_t>(layerMask), HitsTriggers(world, triggers));
}

// A negative or NaN radius logs a warning and leaves results empty, so earlier contents are lost
// either way.
void Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, int layerMask,
                            QueryTriggerInteraction triggers) {
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Queries().OverlapSphere(center, radius, static_cast<uint32_t>(layerMask), HitsTriggers(world, triggers),
                                results);
}

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }

// The world records which layers collide, the opposite sense, so the flag is inverted here and
// again in GetIgnoreLayerCollision. Passing ignore = true stores false for the pair.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Current().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !PhysicsWorld::Current().LayersCollide(layerA, layerB);
}

bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().QueriesHitTriggers(); }

// Affects later queries that pass UseGlobal; those passing Ignore or Collide don't read it.
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }

void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
