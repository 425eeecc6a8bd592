#pragma once
// Queries and settings of the running engine's physics world.
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query reports triggers: as the global setting says (QueriesHitTriggers, default true), never,
// or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
 public:
  static constexpr int c_ignoreRaycastLayer = 2;
  // Every layer but "ignore ray cast": the default mask of ray casts.
  static constexpr int c_defaultRaycastLayers = ~(1 << c_ignoreRaycastLayer);
  static constexpr int c_allLayers = ~0;
  static constexpr float c_infinity = std::numeric_limits<float>::infinity();

  // --- Ray casts. A ray that starts inside a convex collider does not hit it; mesh triangles are hit
  // from their front only.
  // The nearest hit; false (hit untouched) when there is none.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = c_infinity,
                      int layerMask = c_defaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = c_infinity,
                      int layerMask = c_defaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Whether anything is hit.
  static bool Raycast(const Ray& ray, float maxDistance = c_infinity, int layerMask = c_defaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider on the ray (its nearest hit each), nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = c_infinity,
                                            int layerMask = c_defaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // --- Overlap: the colliders overlapping or touching the sphere, in instance-id order.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = c_allLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same into `results` (cleared first): a list kept by the caller saves an allocation per query.
  static void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                            int layerMask = c_allLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // --- Settings
  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);
  // Layers are 0 to 31; every pair collides until told otherwise.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Copies moved transforms into the simulation now (queries do this themselves).
  static void SyncTransforms();
};

}  // namespace engine
