#pragma once
// Builds a navigation mesh from geometry with Recast: one solo mesh for the whole level.
#include <memory>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

class NavMeshBuilder {
 public:
  // The mesh, or null (with a log line) when the geometry holds no walkable ground or a step fails.
  // Settings out of range are replaced by their defaults with a warning.
  static std::unique_ptr<NavMeshData> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

  // The settings with every value out of range replaced by its default, each with a warning.
  static NavMeshBuildSettings Sanitized(const NavMeshBuildSettings& settings);
};

}  // namespace engine
