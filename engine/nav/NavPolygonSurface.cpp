#include "engine/nav/NavPolygonSurface.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

namespace engine {

namespace {

// A detail triangle's corner, picked as Detour's height lookup picks it: the polygon's own vertices come
// first in the triangle's numbering, then the detail mesh's extra vertices.
const float* DetailCorner(const dtMeshTile& tile, const dtPoly& poly, const dtPolyDetail& detail, unsigned char k) {
  if (k < poly.vertCount) return &tile.verts[poly.verts[k] * 3];
  return &tile.detailVerts[(detail.vertBase + (k - poly.vertCount)) * 3];
}

}  // namespace

NavPolygonSurface::NavPolygonSurface(const dtMeshTile& tile) {
  const int count = tile.header->polyCount;
  m_polygons.resize(static_cast<size_t>(count));
  for (int p = 0; p < count; ++p) {
    const dtPoly& poly = tile.polys[p];
    Polygon& entry = m_polygons[static_cast<size_t>(p)];
    // Off-mesh links have no detail mesh; Detour takes every other polygon type as ground.
    entry.ground = poly.getType() != DT_POLYTYPE_OFFMESH_CONNECTION;
    if (!entry.ground) continue;
    entry.outlineStart = static_cast<uint32_t>(m_outlines.size());
    entry.cornerCount = poly.vertCount;
    for (int k = 0; k < poly.vertCount; ++k) {
      const float* v = &tile.verts[poly.verts[k] * 3];
      m_outlines.insert(m_outlines.end(), v, v + 3);
    }
    const dtPolyDetail& detail = tile.detailMeshes[p];
    entry.trianglesStart = static_cast<uint32_t>(m_triangles.size());
    entry.triangleCount = detail.triCount;
    for (unsigned t = 0; t < detail.triCount; ++t) {
      const unsigned char* triangle = &tile.detailTris[(detail.triBase + t) * 4];
      for (int k = 0; k < 3; ++k) {
        const float* v = DetailCorner(tile, poly, detail, triangle[k]);
        m_triangles.insert(m_triangles.end(), v, v + 3);
      }
    }
  }
}

// Detour's closest point on a polygon that is not an off-mesh link starts as the point itself and, when
// the point lies within the polygon's outline, takes the height of the first of its detail triangles, in
// the tile's order, that holds the point. Both tests are Detour's own functions on the same corner values
// in the same order, so the answer is theirs bit for bit.
bool NavPolygonSurface::HeightOver(int polygonIndex, const float* point, float& height) const {
  const Polygon& polygon = m_polygons[static_cast<size_t>(polygonIndex)];
  if (!polygon.ground || !dtPointInPolygon(point, m_outlines.data() + polygon.outlineStart, polygon.cornerCount)) {
    return false;
  }
  const float* corners = m_triangles.data() + polygon.trianglesStart;
  for (int t = 0; t < polygon.triangleCount; ++t, corners += 9) {
    float h = 0.0f;
    if (dtClosestHeightPointTriangle(point, corners, corners + 3, corners + 6, h)) {
      height = h;
      return true;
    }
  }
  return false;
}

}  // namespace engine
