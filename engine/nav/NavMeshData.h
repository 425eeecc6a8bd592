#pragma once
// A built navigation mesh and the queries on it (Detour). Every polygon is in area 0, "walkable"; area
// masks select polygons by area bit.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavPolygonSurface.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtMeshTile;

namespace engine {

class NavBoxQuery;

using NavPolyRef = unsigned int;  // Detour's polygon reference (32-bit build)

class NavMeshData {
 public:
  static constexpr int c_allAreas = -1;

  NavMeshData();
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // Takes ownership of tile data made by dtCreateNavMeshData (freed with Detour's allocator, also on failure).
  bool Init(unsigned char* data, int size);
  // A mesh from tile bytes as Bytes() hands them out (they are copied). Null, with a warning, when they
  // are not one whole Detour tile (too short, another magic or version, counts that disagree with the
  // length, indices out of range) or Detour refuses them.
  static std::unique_ptr<NavMeshData> FromBytes(const unsigned char* bytes, size_t size);
  // The tile exactly as it was handed to Detour, which links its polygons in place afterwards: the same
  // build always gives the same bytes, and FromBytes makes the same mesh of them.
  const std::vector<unsigned char>& Bytes() const { return m_bytes; }

  int PolygonCount() const;

  // The nearest point of the mesh, by straight-line distance, within maxDistance of point, on polygons
  // whose area is in areaMask. False (hit.hit false) when none lies that close.
  bool SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) const;
  // The polygon nearest to point among those meeting the box of halfExtents around it; false when none.
  // overPolygon, when asked for, tells that point lies over that polygon, within its outline seen from
  // above: Detour's own test found it so, and nearest then has point's own x and z, bit for bit. False
  // when that is not known.
  bool FindNearest(const Vector3& point, const Vector3& halfExtents, NavPolyRef& ref, Vector3& nearest,
                   bool* overPolygon = nullptr) const;
  // Whether FindNearest would find a polygon for the same box: the same answer, without measuring any.
  bool HasPolygonNear(const Vector3& point, const Vector3& halfExtents) const;
  // The corner points of the shortest path from `from` to `to`, both first snapped to the mesh within
  // PathSnapExtents(). Complete, partial (ends nearest to an unreachable `to`) or invalid (empty corners).
  NavMeshPathStatus CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;

  static Vector3 PathSnapExtents() { return {2.0f, 4.0f, 2.0f}; }

  // Detour objects, for the crowd.
  dtNavMesh* Mesh() const { return m_mesh; }
  dtNavMeshQuery* Query() const { return m_query; }
  const dtQueryFilter& Filter() const { return *m_filter; }

 private:
  void RememberPolygonBoundsAndHeights();
  void RememberWhetherDistancesStayFinite();

  std::vector<unsigned char> m_bytes;
  dtNavMesh* m_mesh = nullptr;
  dtNavMeshQuery* m_query = nullptr;
  std::unique_ptr<dtQueryFilter> m_filter;  // every area, every flag
  std::unique_ptr<NavBoxQuery> m_boxQuery;   // the nearest-polygon search's gathering, on one-tile meshes
  // The nearest-polygon search's first look at each polygon of the tile: its xz bounds, widened.
  const dtMeshTile* m_boundsTile = nullptr;
  std::vector<float> m_polygonBounds;
  NavPolygonSurface m_surface;  // the same tile's polygon heights
  // Every vertex and the climb are within c_finiteDistanceCoordinate of the origin.
  bool m_distancesStayFinite = false;
};

}  // namespace engine
