#pragma once
// Navigation-mesh queries and building on the running engine (its NavigationService).
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int c_allAreas = -1;

  // The nearest point of the mesh, by straight-line distance, within maxDistance of point (usually up to
  // 100 m); false, with hit.hit false, when none lies that close or there is no mesh.
  static bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask = c_allAreas);
  // Corner points of the shortest path between two points near the mesh.
  static NavMeshPathStatus CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners);

  // Rebuilds now from the enabled navigation sources.
  static void Build();
  // Whether a mesh exists (building it first when the sources changed).
  static bool IsBuilt();
  static const NavMeshBuildSettings& BuildSettings();
  // New settings rebuild the mesh at its next use; values out of range fall back to defaults with a warning.
  static void SetBuildSettings(const NavMeshBuildSettings& settings);
};

}  // namespace engine
