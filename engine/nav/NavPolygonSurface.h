#pragma once
// The heights of a navigation tile's polygons, laid out for the nearest-polygon search: each polygon's
// outline and the corners of its detail triangles, copied once from the tile into lists of their own.
// For a point over a polygon, Detour's closest point on it is the point at the height of the first detail
// triangle that holds it; worked out here with Detour's own point-in-polygon and triangle-height functions
// on the very same corner values, it is the same point without the lookups of the polygon, its vertices
// and its triangles at every call.
#include <cstdint>
#include <vector>

struct dtMeshTile;

namespace engine {

class NavPolygonSurface {
 public:
  NavPolygonSurface() = default;
  // The polygons' corners never change once the tile is made, so neither do these copies.
  explicit NavPolygonSurface(const dtMeshTile& tile);

  // The height Detour's closest point on the polygon of this index gives a point over it. False when
  // Detour takes another road to its answer: the point beside the polygon, or over none of its detail
  // triangles (Detour then takes the nearest detail edge), or an off-mesh link; the caller
  // asks Detour then.
  bool HeightOver(int polygonIndex, const float* point, float& height) const;

 private:
  struct Polygon {
    uint32_t outlineStart = 0;  // in m_outlines, 3 floats a corner
    uint32_t trianglesStart = 0;  // in m_triangles, 9 floats a triangle
    uint8_t cornerCount = 0;
    uint8_t triangleCount = 0;
    bool ground = false;  // not an off-mesh link
  };

  std::vector<Polygon> m_polygons;  // by polygon index in the tile
  std::vector<float> m_outlines;
  std::vector<float> m_triangles;
};

}  // namespace engine
