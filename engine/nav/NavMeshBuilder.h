#pragma once
// Builds a navigation mesh from geometry with Recast: one solo mesh for the whole level.
#include <cstdint>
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

  // A number that names a build's input: the geometry's exact values, the settings as the build would use
  // them, and the build's own constants and version. Equal inputs give equal numbers, so a mesh baked
  // under one can stand in for building it; any change of input gives another (barring a 64-bit collision).
  static uint64_t Fingerprint(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
};

}  // namespace engine
