#pragma once
// The answer of a nearest-point query on the navigation mesh.
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
  Vector3 position;                  // the nearest point on the mesh
  float distance = Mathf::Infinity;  // straight-line distance from the query point to position
  int mask = 0;                      // area mask of the polygon found (bit 0: walkable)
  bool hit = false;                  // whether a point was found within the distance
};

// Whether a path reaches its destination.
enum class NavMeshPathStatus {
  PathComplete = 0,  // reaches the destination
  PathPartial = 1,   // the destination cannot be reached: ends at the nearest reachable point
  PathInvalid = 2,   // no path at all
};

}  // namespace engine
