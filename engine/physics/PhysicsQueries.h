#pragma once
// Ray casts and overlap tests against the colliders of one world. Each query first brings the simulation
// up to date with the scene (when anything moved), so a transform moved this frame is seen at once. Results name colliders by
// pointer: read them in the same frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btSphereShape;

namespace engine {

class Collider;
class PhysicsWorld;

class PhysicsQueries {
 public:
  // Rays longer than this are cut here; Bullet's float precision would not serve them anyway.
  static constexpr float c_maxRayLength = 100000.0f;

  explicit PhysicsQueries(PhysicsWorld& world);
  ~PhysicsQueries();
  PhysicsQueries(const PhysicsQueries&) = delete;
  PhysicsQueries& operator=(const PhysicsQueries&) = delete;

  // The nearest hit within maxDistance on a collider of the mask; a ray starting inside a convex shape
  // does not hit it. False, with hit untouched, when nothing is hit.
  bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers, RaycastHit& hit);
  // One hit per collider (its nearest), sorted by distance, then by instance id.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers);
  // Colliders of the mask that overlap or touch the sphere, in instance-id order.
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, bool hitTriggers);
  // The same into a list of the caller's (cleared first), which keeps its room from one query to the next.
  void OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, bool hitTriggers,
                     std::vector<Collider*>& found);

 private:
  bool CastClosest(const Ray& ray, float length, uint32_t layerMask, bool hitTriggers, RaycastHit& hit);

  PhysicsWorld& m_world;
  // The overlap query's sphere, kept between queries; it is never added to the world.
  std::unique_ptr<btSphereShape> m_probeShape;
  std::unique_ptr<btCollisionObject> m_probe;
};

}  // namespace engine
