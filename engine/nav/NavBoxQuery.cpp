#include "engine/nav/NavBoxQuery.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <limits>

namespace engine {

namespace {

bool Holds(const dtBVNode& outer, const dtBVNode& inner) {
  for (int k = 0; k < 3; ++k) {
    if (outer.bmin[k] > inner.bmin[k] || outer.bmax[k] < inner.bmax[k]) return false;
  }
  return true;
}

// Detour's walk of the tree skips the nodes after an inner node that misses the box, up to its escape
// index. When every such inner node holds the bounds of each leaf it can skip, a leaf that meets the box
// is never skipped (its skipping nodes meet the box too), so the walk meets exactly the leaves that meet
// the box, in tree order: a scan of the leaves alone finds the same polygons.
bool InnerNodesHoldTheirLeaves(const dtMeshTile& tile) {
  const int count = tile.header->bvNodeCount;
  for (int n = 0; n < count; ++n) {
    const dtBVNode& node = tile.bvTree[n];
    if (node.i >= 0) {
      if (node.i >= tile.header->polyCount) return false;
      continue;
    }
    const long long end = static_cast<long long>(n) - node.i;  // the escape index
    if (end > count) return false;
    for (long long k = n + 1; k < end; ++k) {
      const dtBVNode& inner = tile.bvTree[k];
      if (inner.i >= 0 && !Holds(node, inner)) return false;
    }
  }
  return true;
}

// Detour's quantizing of a query box's corners into the tile's bounding-volume space, step for step:
// clamped to the tile's bounds, made relative to its corner, scaled, and rounded down to an even or up to
// an odd value.
uint16_t QuantizedLow(float value, float tileLow, float tileHigh, float factor) {
  const float relative = dtClamp(value, tileLow, tileHigh) - tileLow;
  return static_cast<uint16_t>(static_cast<int>(factor * relative) & 0xfffe);
}

uint16_t QuantizedHigh(float value, float tileLow, float tileHigh, float factor) {
  const float relative = dtClamp(value, tileLow, tileHigh) - tileLow;
  return static_cast<uint16_t>(static_cast<int>(factor * relative + 1) | 1);
}

// Detour's filter test for the polygons of a box query (its own is not exported): some flag included,
// none excluded.
bool PassesFilter(const dtQueryFilter& filter, const dtPoly& poly) {
  return (poly.flags & filter.getIncludeFlags()) != 0 && (poly.flags & filter.getExcludeFlags()) == 0;
}

// (int)floorf(value) as Detour's tile lookup works it out, without the call: the processor's conversion
// gives its one out-of-range answer, INT_MIN, for values beyond an int (and NaN), and floorf is exact.
int FloorToInt(float value) {
  if (!(value >= -2147483648.0f && value < 2147483648.0f)) return std::numeric_limits<int>::min();
  const int truncated = static_cast<int>(value);
  return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}

// The quantized values go through an int: the tile's extent, scaled, must fit one with room for the + 1.
bool QuantizingFitsAnInt(const dtMeshHeader& header) {
  for (int k = 0; k < 3; ++k) {
    const double scaled = (static_cast<double>(header.bmax[k]) - header.bmin[k]) * header.bvQuantFactor;
    if (!(scaled >= 0.0 && scaled < 1.0e9)) return false;
  }
  return true;
}

}  // namespace

NavBoxQuery::NavBoxQuery(const dtNavMesh& mesh, const dtQueryFilter& filter) {
  if (mesh.getMaxTiles() != 1) return;
  const dtMeshTile* tile = mesh.getTile(0);
  if (!tile || !tile->header || !tile->bvTree || tile->header->bvNodeCount <= 0) return;
  if (!QuantizingFitsAnInt(*tile->header) || !InnerNodesHoldTheirLeaves(*tile)) return;
  const dtNavMeshParams& grid = *mesh.getParams();
  dtVcopy(m_origin, grid.orig);
  m_tileWidth = grid.tileWidth;
  m_tileHeight = grid.tileHeight;
  // The polygons and their flags never change once the mesh is made (nothing here sets them), so
  // neither does which of them the filter lets through.
  const dtPolyRef base = mesh.getPolyRefBase(tile);
  for (int n = 0; n < tile->header->bvNodeCount; ++n) {
    const dtBVNode& node = tile->bvTree[n];
    if (node.i < 0) continue;
    const dtPolyRef ref = base | static_cast<dtPolyRef>(node.i);
    if (!PassesFilter(filter, tile->polys[node.i])) continue;
    Polygon polygon;
    polygon.ref = ref;
    polygon.index = node.i;
    for (int k = 0; k < 3; ++k) {
      polygon.boundsMin[k] = node.bmin[k];
      polygon.boundsMax[k] = node.bmax[k];
    }
    m_polygons.push_back(polygon);
  }
  m_tile = tile;
}

// Detour's query looks up the tiles of every grid cell from the box's low corner to its high one; with one
// tile, that is whether the tile's cell lies in that range.
bool NavBoxQuery::BoxReachesTile(const float* low, const float* high) const {
  const int lowX = FloorToInt((low[0] - m_origin[0]) / m_tileWidth);
  const int lowZ = FloorToInt((low[2] - m_origin[2]) / m_tileHeight);
  const int highX = FloorToInt((high[0] - m_origin[0]) / m_tileWidth);
  const int highZ = FloorToInt((high[2] - m_origin[2]) / m_tileHeight);
  const dtMeshHeader& header = *m_tile->header;
  return lowX <= header.x && header.x <= highX && lowZ <= header.y && header.y <= highZ;
}

int NavBoxQuery::Gather(const float* center, const float* halfExtents, const Polygon** out, int capacity) const {
  if (!m_tile) return 0;
  float low[3], high[3];
  dtVsub(low, center, halfExtents);
  dtVadd(high, center, halfExtents);
  if (!BoxReachesTile(low, high)) return 0;
  const dtMeshHeader& header = *m_tile->header;
  uint16_t boxMin[3], boxMax[3];
  for (int k = 0; k < 3; ++k) {
    boxMin[k] = QuantizedLow(low[k], header.bmin[k], header.bmax[k], header.bvQuantFactor);
    boxMax[k] = QuantizedHigh(high[k], header.bmin[k], header.bmax[k], header.bvQuantFactor);
  }
  int count = 0;
  for (const Polygon& polygon : m_polygons) {
    if (boxMin[0] > polygon.boundsMax[0] || boxMax[0] < polygon.boundsMin[0] || boxMin[1] > polygon.boundsMax[1] ||
        boxMax[1] < polygon.boundsMin[1] || boxMin[2] > polygon.boundsMax[2] || boxMax[2] < polygon.boundsMin[2]) {
      continue;
    }
    if (count < capacity) out[count] = &polygon;
    ++count;
  }
  return count;
}

}  // namespace engine
