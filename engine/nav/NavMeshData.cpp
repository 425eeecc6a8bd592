#include "engine/nav/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/nav/NavBoxQuery.h"

namespace engine {

static_assert(std::is_same_v<NavPolyRef, dtPolyRef>, "NavPolyRef must be Detour's polygon reference");

namespace {

constexpr int c_maxSearchNodes = 2048;
constexpr int c_maxPathPolygons = 256;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Within this of the origin, points, vertices and the climb give squared distances far below FLT_MAX
// (at most about 3 * (6e6)^2): every closest point, height and edge point Detour works out for a polygon
// lies within a few times its vertices' range.
constexpr float c_finiteDistanceCoordinate = 1.0e6f;  // metres

bool WithinFiniteDistanceRange(float value) { return std::fabs(value) <= c_finiteDistanceCoordinate; }

bool WithinFiniteDistanceRange(const Vector3& v) {
  return WithinFiniteDistanceRange(v.x) && WithinFiniteDistanceRange(v.y) && WithinFiniteDistanceRange(v.z);
}

bool AllWithinFiniteDistanceRange(const float* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (!WithinFiniteDistanceRange(values[i])) return false;
  }
  return true;
}

// Visits every polygon meeting a box and keeps the one whose closest point is nearest in a straight line;
// Detour's own nearest-polygon search prefers a polygon under the point over a nearer one beside it.
class NearestPointQuery : public dtPolyQuery {
 public:
  NearestPointQuery(const dtNavMeshQuery& query, const float* point) : m_query(query), m_point(point) {}

  void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(m_query.closestPointOnPoly(refs[i], m_point, closest, nullptr))) continue;
      const float d = dtVdistSqr(m_point, closest);
      if (d < m_bestDistanceSq) {
        m_bestDistanceSq = d;
        m_best = refs[i];
        dtVcopy(m_bestPoint, closest);
      }
    }
  }

  dtPolyRef Best() const { return m_best; }
  const float* BestPoint() const { return m_bestPoint; }
  float BestDistance() const { return std::sqrt(m_bestDistanceSq); }

 private:
  const dtNavMeshQuery& m_query;
  const float* m_point;
  dtPolyRef m_best = 0;
  float m_bestPoint[3] = {0, 0, 0};
  float m_bestDistanceSq = std::numeric_limits<float>::max();
};

// A polygon's xz vertex bounds (min x, max x, min z, max z), widened by far more than any rounding of a
// point on its edges.
constexpr int c_boundsPerPolygon = 4;

float Slack(float bound) { return 0.01f + 1e-4f * std::fabs(bound); }

void WriteWidenedXzBounds(const dtMeshTile& tile, const dtPoly& poly, float* bounds) {
  float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
  for (int k = 0; k < poly.vertCount; ++k) {
    const float* v = &tile.verts[poly.verts[k] * 3];
    minX = std::min(minX, v[0]);
    maxX = std::max(maxX, v[0]);
    minZ = std::min(minZ, v[2]);
    maxZ = std::max(maxZ, v[2]);
  }
  bounds[0] = minX - Slack(minX);
  bounds[1] = maxX + Slack(maxX);
  bounds[2] = minZ - Slack(minZ);
  bounds[3] = maxZ + Slack(maxZ);
}

float GapOutside(float value, float low, float high) {
  if (value < low) return low - value;
  if (value > high) return value - high;
  return 0.0f;
}

// The squared xz distance from the centre to widened bounds; 0 when the centre is within them.
float XzGapSquared(const float* center, const float* bounds) {
  const float gapX = GapOutside(center[0], bounds[0], bounds[1]);
  const float gapZ = GapOutside(center[2], bounds[2], bounds[3]);
  return gapX * gapX + gapZ * gapZ;
}

// Detour's nearest-polygon search, with the same answer for less work. Detour visits every polygon that
// meets the box, in the order queryPolygons gives them, works out each one's closest point and a distance
// (the height above the polygon, less the climb, for a point over it; else the straight-line distance),
// and keeps the first polygon of the smallest distance. That first polygon of the smallest distance is
// the answer whatever polygons of larger distance are left out. A polygon whose xz bounds the point lies
// well outside of can't have the point over it, and its closest point lies within those bounds, so its
// distance is at least the squared xz gap to them (the rounding of each step keeps that order). So the
// polygons are first gathered with that lower bound; the one of the smallest bound gives a distance
// that every polygon of a larger bound exceeds, and only the others are measured, in Detour's order,
// with Detour's arithmetic.
class NearestPolygonSearch : public dtPolyQuery {
 public:
  // boundsTile's polygons have their widened bounds in polygonBounds, by polygon index, and their heights
  // in surface.
  NearestPolygonSearch(const dtNavMeshQuery& query, const float* center, const dtMeshTile* boundsTile,
                       const std::vector<float>& polygonBounds, const NavPolygonSurface& surface)
      : m_query(query),
        m_center(center),
        m_boundsTile(boundsTile),
        m_polygonBounds(polygonBounds),
        m_surface(surface) {}

  static constexpr int c_capacity = 64;

  void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) Add(*tile, *polys[i], refs[i]);
  }

  // The polygons a box query found, in the order it found them.
  void Add(const dtMeshTile& tile, const dtPoly& poly, dtPolyRef ref) {
    if (m_count == c_capacity) {
      m_overflowed = true;
      return;
    }
    const int surfaceIndex = &tile == m_boundsTile ? static_cast<int>(&poly - tile.polys) : -1;
    m_candidates[m_count++] = {ref, surfaceIndex, tile.header->walkableClimb, LowerBound(tile, poly)};
  }
  void MarkOverflowed() { m_overflowed = true; }

  // False when more polygons met the box than are kept: Detour's own search must answer then.
  bool Complete() const { return !m_overflowed; }

  // The first polygon of the smallest distance, as Detour picks it, its closest point and whether the
  // centre lies over it; 0 when none met the box.
  dtPolyRef Nearest(float* nearestPoint, bool& overNearest) const {
    if (m_count == 0) return 0;
    int first = 0;
    for (int i = 1; i < m_count; ++i) {
      if (m_candidates[i].lowerBound < m_candidates[first].lowerBound) first = i;
    }
    const Measure firstMeasure = Measured(m_candidates[first]);
    dtPolyRef nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < m_count; ++i) {
      const Candidate& candidate = m_candidates[i];
      if (candidate.lowerBound > firstMeasure.distance) continue;  // farther than the first measured: never the nearest
      const Measure measure = i == first ? firstMeasure : Measured(candidate);
      if (measure.distance < nearestDistance) {
        nearestDistance = measure.distance;
        nearest = candidate.ref;
        dtVcopy(nearestPoint, measure.closest);
        overNearest = measure.overPolygon;
      }
    }
    return nearest;
  }

 private:
  struct Candidate {
    dtPolyRef ref;
    int surfaceIndex;  // the polygon's index in the remembered tile, or -1 on another tile
    float walkableClimb;
    float lowerBound;
  };

  float LowerBound(const dtMeshTile& tile, const dtPoly& poly) const {
    if (&tile == m_boundsTile) {
      return XzGapSquared(m_center, &m_polygonBounds[static_cast<size_t>(&poly - tile.polys) * c_boundsPerPolygon]);
    }
    float bounds[c_boundsPerPolygon];
    WriteWidenedXzBounds(tile, poly, bounds);
    return XzGapSquared(m_center, bounds);
  }

  struct Measure {
    float distance;
    float closest[3];
    bool overPolygon;
  };

  // Detour's distance of a polygon from the centre, step for step, its closest point, and whether the
  // centre lies over it.
  Measure Measured(const Candidate& candidate) const {
    Measure measure{};
    ClosestPoint(candidate, measure.closest, measure.overPolygon);
    float diff[3];
    dtVsub(diff, m_center, measure.closest);
    if (measure.overPolygon) {
      const float above = dtAbs(diff[1]) - candidate.walkableClimb;
      measure.distance = above > 0 ? above * above : 0;
    } else {
      measure.distance = dtVlenSqr(diff);
    }
    return measure;
  }

  // Detour's closestPointOnPoly for the candidate. Its checks before the work always pass here (every
  // candidate is a polygon of the mesh, the centre is finite), and for a centre over a polygon of the
  // remembered tile its answer is the height the surface gives, at the centre.
  void ClosestPoint(const Candidate& candidate, float* closest, bool& overPolygon) const {
    float height = 0.0f;
    if (candidate.surfaceIndex >= 0 && m_surface.HeightOver(candidate.surfaceIndex, m_center, height)) {
      closest[0] = m_center[0];
      closest[1] = height;
      closest[2] = m_center[2];
      overPolygon = true;
      return;
    }
    m_query.closestPointOnPoly(candidate.ref, m_center, closest, &overPolygon);
  }

  const dtNavMeshQuery& m_query;
  const float* m_center;
  const dtMeshTile* m_boundsTile;
  const std::vector<float>& m_polygonBounds;
  const NavPolygonSurface& m_surface;
  Candidate m_candidates[c_capacity];
  int m_count = 0;
  bool m_overflowed = false;
};

// The box query finds what Detour's queryPolygons finds, in its order: the search sees the same polygons.
void GatherFromBoxQuery(const NavBoxQuery& boxQuery, const float* center, const float* halfExtents,
                        NearestPolygonSearch& search) {
  constexpr int c_capacity = NearestPolygonSearch::c_capacity;
  const NavBoxQuery::Polygon* met[c_capacity];
  const int count = boxQuery.Gather(center, halfExtents, met, c_capacity);
  const dtMeshTile& tile = *boxQuery.Tile();
  for (int i = 0; i < std::min(count, c_capacity); ++i) search.Add(tile, tile.polys[met[i]->index], met[i]->ref);
  if (count > c_capacity) search.MarkOverflowed();
}

dtQueryFilter FilterFor(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  return filter;
}

// The tile's sections, in the order and with the padding that Detour lays them out in.
struct TileLayout {
  size_t vertsOffset = 0;
  size_t polysOffset = 0;
  size_t detailMeshesOffset = 0;
  size_t detailVertsOffset = 0;
  size_t detailTrisOffset = 0;
  size_t bvTreeOffset = 0;
  size_t size = 0;
};

size_t Align4(uint64_t bytes) { return static_cast<size_t>((bytes + 3) & ~uint64_t{3}); }

TileLayout LayoutOf(const dtMeshHeader& h) {
  const auto count = [](int n) { return static_cast<uint64_t>(n); };
  TileLayout layout;
  layout.vertsOffset = Align4(sizeof(dtMeshHeader));
  layout.polysOffset = layout.vertsOffset + Align4(sizeof(float) * 3 * count(h.vertCount));
  const size_t linksOffset = layout.polysOffset + Align4(sizeof(dtPoly) * count(h.polyCount));
  layout.detailMeshesOffset = linksOffset + Align4(sizeof(dtLink) * count(h.maxLinkCount));
  layout.detailVertsOffset =
      layout.detailMeshesOffset + Align4(sizeof(dtPolyDetail) * count(h.detailMeshCount));
  layout.detailTrisOffset = layout.detailVertsOffset + Align4(sizeof(float) * 3 * count(h.detailVertCount));
  layout.bvTreeOffset = layout.detailTrisOffset + Align4(4 * count(h.detailTriCount));
  const size_t offMeshOffset = layout.bvTreeOffset + Align4(sizeof(dtBVNode) * count(h.bvNodeCount));
  layout.size = offMeshOffset + Align4(sizeof(dtOffMeshConnection) * count(h.offMeshConCount));
  return layout;
}

template <class T>
T ReadAt(const unsigned char* bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// Vertices go into squared distances: they must be finite and small enough for those to stay finite.
bool VerticesUsable(const unsigned char* bytes, size_t offset, int count) {
  constexpr float c_maxCoordinate = 1.0e6f;  // metres
  for (size_t i = 0; i < 3 * static_cast<size_t>(count); ++i) {
    const float v = ReadAt<float>(bytes, offset + sizeof(float) * i);
    if (!(std::fabs(v) <= c_maxCoordinate)) return false;
  }
  return true;
}

// A polygon points at vertices and neighbours by index; one out of range would make Detour read outside
// the tile. Only ground polygons of area 0, as our builds make them: off-mesh links index a table of
// their own, and areas become bits of an int mask.
bool PolygonUsable(const dtPoly& poly, const dtMeshHeader& h) {
  if (poly.getType() != DT_POLYTYPE_GROUND || poly.getArea() != 0) return false;
  if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) return false;
  for (int k = 0; k < poly.vertCount; ++k) {
    if (poly.verts[k] >= h.vertCount) return false;
    const unsigned short nei = poly.neis[k];
    if (nei != 0 && !(nei & DT_EXT_LINK) && nei > h.polyCount) return false;
  }
  return true;
}

// Detour takes heights from a polygon's detail triangles and, when those miss, the nearest of their
// edges (a boundary edge for points outside): it assumes at least one triangle with a boundary edge.
bool DetailUsable(const unsigned char* bytes, const dtMeshHeader& h, const TileLayout& layout, const dtPoly& poly,
                  const dtPolyDetail& detail) {
  if (detail.triCount == 0) return false;
  if (uint64_t{detail.vertBase} + detail.vertCount > static_cast<uint64_t>(h.detailVertCount) ||
      uint64_t{detail.triBase} + detail.triCount > static_cast<uint64_t>(h.detailTriCount)) {
    return false;
  }
  bool boundary = false;
  for (unsigned t = 0; t < detail.triCount; ++t) {
    const unsigned char* tri = bytes + layout.detailTrisOffset + 4 * (size_t{detail.triBase} + t);
    for (int k = 0; k < 3; ++k) {
      if (tri[k] >= poly.vertCount + detail.vertCount) return false;
      if (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY) boundary = true;
    }
  }
  return boundary;
}

bool ContentsUsable(const unsigned char* bytes, const dtMeshHeader& h, const TileLayout& layout) {
  if (!VerticesUsable(bytes, layout.vertsOffset, h.vertCount) ||
      !VerticesUsable(bytes, layout.detailVertsOffset, h.detailVertCount)) {
    return false;
  }
  for (int i = 0; i < h.polyCount; ++i) {
    const auto poly = ReadAt<dtPoly>(bytes, layout.polysOffset + sizeof(dtPoly) * static_cast<size_t>(i));
    const auto detail =
        ReadAt<dtPolyDetail>(bytes, layout.detailMeshesOffset + sizeof(dtPolyDetail) * static_cast<size_t>(i));
    if (!PolygonUsable(poly, h) || !DetailUsable(bytes, h, layout, poly, detail)) return false;
  }
  // A leaf of the bounding-volume tree names a polygon; an inner node's negative index skips ahead past
  // its subtree, never beyond the end of the tree.
  for (int n = 0; n < h.bvNodeCount; ++n) {
    const auto node = ReadAt<dtBVNode>(bytes, layout.bvTreeOffset + sizeof(dtBVNode) * static_cast<size_t>(n));
    if (node.i >= h.polyCount) return false;
    if (node.i < 0 && -static_cast<int64_t>(node.i) > h.bvNodeCount - n) return false;
  }
  return true;
}

// Queries walk the tile grid over their box and quantize it with the tile's factor: bounds that are not
// finite, a tile thinner than a cell, or a factor past 16 bits would make them loop for ever or overflow.
bool BoundsUsable(const dtMeshHeader& h) {
  constexpr float c_minSide = 0.05f;  // metres; a real tile is at least one cell wide
  const float values[] = {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bvQuantFactor};
  for (const float v : values) {
    if (!std::isfinite(v)) return false;
  }
  if (!(h.bvQuantFactor > 0.0f)) return false;
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(h.bmin[k]) || !std::isfinite(h.bmax[k]) || h.bmax[k] < h.bmin[k]) return false;
    if (static_cast<double>(h.bmax[k] - h.bmin[k]) * h.bvQuantFactor > 65535.0) return false;
  }
  return h.bmax[0] - h.bmin[0] >= c_minSide && h.bmax[2] - h.bmin[2] >= c_minSide;
}

// Why the bytes are not one whole solo tile of this Detour, or "" when they are.
std::string TileProblem(const unsigned char* bytes, size_t size) {
  if (!bytes || size < sizeof(dtMeshHeader)) {
    return "is too short for a tile (" + std::to_string(size) + " bytes)";
  }
  const auto h = ReadAt<dtMeshHeader>(bytes, 0);
  if (h.magic != DT_NAVMESH_MAGIC) return "is not a Detour tile (wrong magic)";
  if (h.version != DT_NAVMESH_VERSION) {
    return "is of tile version " + std::to_string(h.version) + ", not " + std::to_string(DT_NAVMESH_VERSION);
  }
  const int counts[] = {h.polyCount,      h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                        h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
  for (const int count : counts) {
    if (count < 0) return "has a negative count in its header";
  }
  if (!BoundsUsable(h)) return "has bounds that no build makes (not finite, empty or out of scale)";
  const TileLayout layout = LayoutOf(h);
  if (layout.size != size) {
    return "holds " + std::to_string(size) + " bytes where its header asks for " + std::to_string(layout.size);
  }
  // Every polygon has its detail mesh, and no off-mesh links: Detour reads both without bounds.
  if (h.detailMeshCount != h.polyCount || h.offMeshConCount != 0 || !ContentsUsable(bytes, h, layout)) {
    return "has an index out of range or a polygon no build makes";
  }
  return "";
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::FromBytes(const unsigned char* bytes, size_t size) {
  const std::string problem = TileProblem(bytes, size);
  if (!problem.empty()) {
    Log::Warning("NavMesh: the mesh data " + problem);
    return nullptr;
  }
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(size), DT_ALLOC_PERM));
  if (!data) {
    Log::Warning("NavMesh: no memory for a mesh of " + std::to_string(size) + " bytes");
    return nullptr;
  }
  std::memcpy(data, bytes, size);
  auto mesh = std::make_unique<NavMeshData>();
  if (!mesh->Init(data, static_cast<int>(size))) return nullptr;
  return mesh;
}

NavMeshData::NavMeshData() : m_filter(std::make_unique<dtQueryFilter>(FilterFor(c_allAreas))) {}

NavMeshData::~NavMeshData() {
  dtFreeNavMeshQuery(m_query);
  dtFreeNavMesh(m_mesh);
}

bool NavMeshData::Init(unsigned char* data, int size) {
  dtFreeNavMeshQuery(m_query);
  dtFreeNavMesh(m_mesh);
  m_query = nullptr;
  m_boxQuery.reset();
  m_boundsTile = nullptr;
  m_polygonBounds.clear();
  m_surface = NavPolygonSurface();
  m_distancesStayFinite = false;
  // Detour writes its links into the tile: the bytes are kept as they were before.
  m_bytes.assign(data, data + (size > 0 ? size : 0));
  m_mesh = dtAllocNavMesh();
  if (!m_mesh || dtStatusFailed(m_mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);  // a tile that was not added is not owned by the mesh
    m_bytes.clear();
    Log::Error("NavMesh: Detour could not load the mesh");
    dtFreeNavMesh(m_mesh);
    m_mesh = nullptr;
    return false;
  }
  m_query = dtAllocNavMeshQuery();
  if (!m_query || dtStatusFailed(m_query->init(m_mesh, c_maxSearchNodes))) {
    Log::Error("NavMesh: Detour could not create a query for the mesh");
    dtFreeNavMeshQuery(m_query);
    m_query = nullptr;
    dtFreeNavMesh(m_mesh);
    m_mesh = nullptr;
    m_bytes.clear();
    return false;
  }
  RememberPolygonBoundsAndHeights();
  RememberWhetherDistancesStayFinite();
  m_boxQuery = std::make_unique<NavBoxQuery>(*m_mesh, *m_filter);
  return true;
}

// A mesh's polygons never change once it is made, so neither do their bounds and heights.
void NavMeshData::RememberPolygonBoundsAndHeights() {
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(m_mesh)->getTile(0);
  if (!tile || !tile->header) return;
  m_polygonBounds.resize(static_cast<size_t>(tile->header->polyCount) * c_boundsPerPolygon);
  for (int p = 0; p < tile->header->polyCount; ++p) {
    WriteWidenedXzBounds(*tile, tile->polys[p], &m_polygonBounds[static_cast<size_t>(p) * c_boundsPerPolygon]);
  }
  m_surface = NavPolygonSurface(*tile);
  m_boundsTile = tile;
}

// A mesh's vertices never change once it is made.
void NavMeshData::RememberWhetherDistancesStayFinite() {
  const dtNavMesh& mesh = *m_mesh;
  bool finite = true;
  for (int i = 0; i < mesh.getMaxTiles() && finite; ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile || !tile->header) continue;
    const dtMeshHeader& header = *tile->header;
    finite = WithinFiniteDistanceRange(header.walkableClimb) &&
             AllWithinFiniteDistanceRange(tile->verts, 3 * header.vertCount) &&
             AllWithinFiniteDistanceRange(tile->detailVerts, 3 * header.detailVertCount);
  }
  m_distancesStayFinite = finite;
}

int NavMeshData::PolygonCount() const {
  if (!m_mesh) return 0;
  int count = 0;
  const dtNavMesh& mesh = *m_mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

bool NavMeshData::SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  if (!m_query) return false;
  if (!IsFinite(point) || std::isnan(maxDistance) || maxDistance < 0.0f) {
    Log::Warning("NavMesh.SamplePosition: needs a finite point and a distance of at least 0 (got " + point.ToString() +
                 ", " + std::to_string(maxDistance) + ")");
    return false;
  }
  // The box only gathers candidates; the distance test below is the true one.
  const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const float center[3] = {point.x, point.y, point.z};
  const float halfExtents[3] = {reach, reach, reach};
  const dtQueryFilter filter = FilterFor(areaMask);
  NearestPointQuery nearest(*m_query, center);
  m_query->queryPolygons(center, halfExtents, &filter, &nearest);
  // Detour reports success with no polygon when nothing was found: the polygon decides.
  if (nearest.Best() == 0 || nearest.BestDistance() > maxDistance) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  m_mesh->getTileAndPolyByRefUnsafe(nearest.Best(), &tile, &poly);
  hit.position = {nearest.BestPoint()[0], nearest.BestPoint()[1], nearest.BestPoint()[2]};
  hit.distance = nearest.BestDistance();
  hit.mask = 1 << poly->getArea();
  hit.hit = true;
  return true;
}

bool NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents, NavPolyRef& ref,
                              Vector3& nearest, bool* overPolygon) const {
  ref = 0;
  if (overPolygon) *overPolygon = false;
  if (!m_query || !IsFinite(point)) return false;
  const float center[3] = {point.x, point.y, point.z};
  const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  float found[3];
  NearestPolygonSearch search(*m_query, center, m_boundsTile, m_polygonBounds, m_surface);
  if (m_boxQuery && m_boxQuery->Usable()) {
    if (!IsFinite(halfExtents)) return false;  // as Detour's query refuses them
    GatherFromBoxQuery(*m_boxQuery, center, extents, search);
  } else if (dtStatusFailed(m_query->queryPolygons(center, extents, m_filter.get(), &search))) {
    return false;
  }
  bool over = false;
  if (search.Complete()) {
    ref = search.Nearest(found, over);
  } else if (dtStatusFailed(m_query->findNearestPoly(center, extents, m_filter.get(), &ref, found))) {
    ref = 0;
  }
  if (ref == 0) return false;
  nearest = {found[0], found[1], found[2]};
  if (overPolygon) *overPolygon = over;
  return true;
}

// FindNearest finds no polygon only when none meets the box, or when every distance it measures is
// infinite (Detour keeps a polygon only below FLT_MAX): the nearest search measures, at the least, the
// polygon of the smallest lower bound, and keeps it when nothing nearer comes first. With the point and
// the mesh within the finite-distance range no distance is infinite, so a polygon meeting the box is the
// answer; Detour's own search, which takes over when many meet it, sees the same polygons.
bool NavMeshData::HasPolygonNear(const Vector3& point, const Vector3& halfExtents) const {
  const bool countingIsTheAnswer = m_query && m_boxQuery && m_boxQuery->Usable() && m_distancesStayFinite &&
                                   WithinFiniteDistanceRange(point) && IsFinite(halfExtents);
  if (!countingIsTheAnswer) {
    NavPolyRef ref = 0;
    Vector3 nearest;
    return FindNearest(point, halfExtents, ref, nearest);
  }
  const float center[3] = {point.x, point.y, point.z};
  const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  return m_boxQuery->Gather(center, extents, nullptr, 0) > 0;
}

NavMeshPathStatus NavMeshData::CalculatePath(const Vector3& from, const Vector3& to,
                                             std::vector<Vector3>& corners) const {
  corners.clear();
  NavPolyRef startRef = 0, endRef = 0;
  Vector3 start, end;
  if (!FindNearest(from, PathSnapExtents(), startRef, start) || !FindNearest(to, PathSnapExtents(), endRef, end)) {
    return NavMeshPathStatus::PathInvalid;
  }
  const float startPos[3] = {start.x, start.y, start.z};
  float endPos[3] = {end.x, end.y, end.z};
  dtPolyRef path[c_maxPathPolygons];
  int pathCount = 0;
  const dtStatus status =
      m_query->findPath(startRef, endRef, startPos, endPos, m_filter.get(), path, &pathCount, c_maxPathPolygons);
  if (dtStatusFailed(status) || pathCount == 0) return NavMeshPathStatus::PathInvalid;
  // A path towards an island stops short of it: Detour flags it, and its last polygon is another one.
  const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || path[pathCount - 1] != endRef;
  if (partial) m_query->closestPointOnPoly(path[pathCount - 1], endPos, endPos, nullptr);
  float straight[c_maxPathPolygons * 3];
  int straightCount = 0;
  if (dtStatusFailed(m_query->findStraightPath(startPos, endPos, path, pathCount, straight, nullptr, nullptr,
                                               &straightCount, c_maxPathPolygons))) {
    return NavMeshPathStatus::PathInvalid;
  }
  for (int i = 0; i < straightCount; ++i)
    corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
  return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

}  // namespace engine
