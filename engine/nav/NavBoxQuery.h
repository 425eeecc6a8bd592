#pragma once
// The polygons of a one-tile navigation mesh that meet a box, found exactly as Detour's queryPolygons finds
// them (the same polygons, in the same order) but without its per-call cost: the tile lookup, the walk of
// the bounding-volume tree and the filter test per polygon are worked out once, when the mesh is made.
// The nearest-polygon search asks this for every destination, placement and path.
#include <cstdint>
#include <vector>

#include "engine/nav/NavMeshData.h"

class dtNavMesh;
class dtQueryFilter;
struct dtMeshTile;

namespace engine {

class NavBoxQuery {
 public:
  // A polygon that passes the filter, as one leaf of the tile's bounding-volume tree.
  struct Polygon {
    NavPolyRef ref = 0;
    int index = 0;  // in the tile
    uint16_t boundsMin[3] = {0, 0, 0};  // the leaf's quantized bounds
    uint16_t boundsMax[3] = {0, 0, 0};
  };

  // Usable() is false when Detour's own query must answer for this mesh: not one tile, no bounding-volume
  // tree, a tree whose inner nodes don't hold the bounds of the leaves they can skip, or bounds too large
  // to quantize through an int.
  NavBoxQuery(const dtNavMesh& mesh, const dtQueryFilter& filter);
  bool Usable() const { return m_tile != nullptr; }
  const dtMeshTile* Tile() const { return m_tile; }

  // Writes the polygons meeting the box around center, in Detour's order, up to capacity of them, and
  // answers how many meet it (more than capacity when some were left out). center and halfExtents must be
  // finite, as Detour demands.
  int Gather(const float* center, const float* halfExtents, const Polygon** out, int capacity) const;

 private:
  // Whether the tile lookup of Detour's query, for the box from low to high, reaches the tile.
  bool BoxReachesTile(const float* low, const float* high) const;

  const dtMeshTile* m_tile = nullptr;
  float m_origin[3] = {0, 0, 0};  // the mesh's tile grid
  float m_tileWidth = 0.0f;
  float m_tileHeight = 0.0f;
  std::vector<Polygon> m_polygons;  // leaves in tree order
};

}  // namespace engine
