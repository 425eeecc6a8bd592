// Untrusted navigation tiles (a damaged baked mesh) into the mesh loader: either refused with a warning,
// or a mesh whose queries stay inside the tile.
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetEchoToStderr(false);
    return true;
  }();
  (void)quiet;
  const std::unique_ptr<engine::NavMeshData> mesh = engine::NavMeshData::FromBytes(data, size);
  if (!mesh) return 0;
  // A few queries over and around the tile reach its polygons, detail meshes and bounding-volume tree.
  const engine::Vector3 points[] = {{0, 0, 0}, {3, 0, 10}, {-6, 1, 40}, {6, -1, -20}, {0, 0, 80}};
  for (const engine::Vector3& point : points) {
    engine::NavMeshHit hit;
    mesh->SamplePosition(point, 100.0f, engine::NavMeshData::c_allAreas, hit);
  }
  std::vector<engine::Vector3> corners;
  mesh->CalculatePath(points[1], points[4], corners);
  mesh->CalculatePath(points[3], points[2], corners);
  return 0;
}
