/*
 * Turns collected triangles into a Detour navigation mesh, and names that mesh by a hash of its
 * input. Build repairs the settings, converts them to voxel units, runs Recast's stages in
 * BuildPolygons and packs their polygon and detail meshes in MakeDetourMesh; a stage that fails
 * ends the build with null. Fingerprint repairs the settings in the same way and hashes them with
 * the geometry and the constants below, without building. The two must stay in step: a change to
 * the bytes Build makes has to change the hash, or an outdated baked mesh would still match.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Fnv1aHash.h"

namespace engine {

namespace {

// The version of what a build makes of its input. Bump it whenever the same geometry and settings would
// give other bytes (a step added or reordered, a different way of packing for Detour): baked meshes made
// before then no longer match, and the content check asks for a new bake.
constexpr uint32_t c_buildFormatVersion = 1;

constexpr unsigned short c_walkableFlag = 1;  // polygon flag of area 0: what the area masks select
// Detour's own limit, DT_VERTS_PER_POLYGON, is 6 as well; dtCreateNavMeshData refuses polygons
// with room for more.
constexpr int c_maxVertsPerPoly = 6;
constexpr float c_maxEdgeLength = 12.0f;          // metres
constexpr float c_maxSimplificationError = 1.3f;  // cells
// Recast tries to merge regions smaller than this into a neighbour. Being a count of cells, it
// covers less ground as cells shrink: 16 square metres at a cell size of 0.2, 4 at 0.1.
constexpr int c_mergeRegionCells = 400;
constexpr float c_detailSampleCells = 6.0f;
constexpr float c_detailMaxErrorCells = 1.0f;
// Not part of HashBuildConstants: it decides whether a mesh is built at all, not what its bytes
// are.
constexpr double c_maxGridCells = 16.0 * 1024 * 1024;  // a 4096 x 4096 grid, about 128 MB of columns

// Recast's errors go to the engine log; its timers are not used.
class RecastLog : public rcContext {
 public:
  RecastLog() : rcContext(true) { enableTimer(false); }

 protected:
  // Progress messages match neither category and are dropped.
  void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
    if (category == RC_LOG_ERROR) Log::Error(std::string("NavMesh build: ") + message);
    if (category == RC_LOG_WARNING) Log::Warning(std::string("NavMesh build: ") + message);
  }
};

// Owns Recast's intermediate results and frees them with Recast's allocator.
struct RecastStages {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polyMesh = rcAllocPolyMesh();
  rcPolyMeshDetail* detailMesh = rcAllocPolyMeshDetail();
  // Build holds the stages in a local variable, so this runs on each of its early returns too,
  // whichever stage failed.
  ~RecastStages() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polyMesh);
    rcFreePolyMeshDetail(detailMesh);
  }
};

void ReportReplaced(bool report, const char* name, float value, const char* rule, float fallback) {
  if (!report) return;
  Log::Warning(std::string("NavMesh build: ") + name + " " + std::to_string(value) + " " + rule + "; using " +
               std::to_string(fallback));
}

// The finite test is needed besides the comparison: infinity is above 0 and would otherwise pass
// as a size.
float Positive(float value, float fallback, const char* name, bool report) {
  if (std::isfinite(value) && value > 0.0f) return value;
  ReportReplaced(report, name, value, "is not above 0", fallback);
  return fallback;
}

// Build and Fingerprint both go through here, so an agent radius of -1 builds the same mesh as the
// default 0.5 and has the same fingerprint. Only the reporting differs: Fingerprint passes false
// and stays silent.
NavMeshBuildSettings SanitizedSettings(const NavMeshBuildSettings& settings, bool report) {
  const NavMeshBuildSettings defaults;
  NavMeshBuildSettings s = settings;
  s.agentRadius = Positive(s.agentRadius, defaults.agentRadius, "agent radius", report);
  s.agentHeight = Positive(s.agentHeight, defaults.agentHeight, "agent height", report);
  s.cellSize = Positive(s.cellSize, defaults.cellSize, "cell size", report);
  s.cellHeight = Positive(s.cellHeight, defaults.cellHeight, "cell height", report);
  // 90 itself is excluded because its cosine is about 0, and TriangleAreas would then accept faces
  // that are all but vertical.
  if (!std::isfinite(s.maxSlope) || s.maxSlope < 0.0f || s.maxSlope >= 90.0f) {
    ReportReplaced(report, "max slope", s.maxSlope, "is not in [0, 90)", defaults.maxSlope);
    s.maxSlope = defaults.maxSlope;
  }
  // Unlike the sizes above, 0 is allowed here and for the region area: neither is divided by, and
  // 0 means no climbing, or no smallest island.
  if (!std::isfinite(s.stepHeight) || s.stepHeight < 0.0f) {
    ReportReplaced(report, "step height", s.stepHeight, "is below 0", defaults.stepHeight);
    s.stepHeight = defaults.stepHeight;
  }
  if (!std::isfinite(s.minRegionArea) || s.minRegionArea < 0.0f) {
    ReportReplaced(report, "min region area", s.minRegionArea, "is below 0", defaults.minRegionArea);
    s.minRegionArea = defaults.minRegionArea;
  }
  return s;
}

// Everything fixed in this file that shapes the mesh, so that changing one changes every fingerprint.
void HashBuildConstants(Fnv1aHash& hash) {
  hash.AddU32(c_walkableFlag);
  hash.AddInt(c_maxVertsPerPoly);
  hash.AddFloat(c_maxEdgeLength);
  hash.AddFloat(c_maxSimplificationError);
  hash.AddInt(c_mergeRegionCells);
  hash.AddFloat(c_detailSampleCells);
  hash.AddFloat(c_detailMaxErrorCells);
}

// Expects repaired settings. The order of the fields is part of the hash, so moving a line changes
// every fingerprint just as a new field does.
void HashSettings(Fnv1aHash& hash, const NavMeshBuildSettings& s) {
  hash.AddFloat(s.agentRadius);
  hash.AddFloat(s.agentHeight);
  hash.AddFloat(s.maxSlope);
  hash.AddFloat(s.stepHeight);
  hash.AddFloat(s.cellSize);
  hash.AddFloat(s.cellHeight);
  hash.AddFloat(s.minRegionArea);
}

// Each list goes in after its length, so that bytes moving from one list to the next change the hash.
void HashGeometry(Fnv1aHash& hash, const NavMeshGeometry& geometry) {
  hash.AddU64(geometry.Vertices().size());
  for (const float v : geometry.Vertices()) hash.AddFloat(v);
  hash.AddU64(geometry.Indices().size());
  for (const int i : geometry.Indices()) hash.AddInt(i);
  hash.AddU64(geometry.Roles().size());
  for (const NavMeshSourceRole role : geometry.Roles()) hash.AddInt(static_cast<int>(role));
  hash.AddU64(geometry.Obstacles().size());
  for (const NavMeshGeometry::Obstacle& obstacle : geometry.Obstacles()) {
    hash.AddInt(obstacle.firstTriangle);
    hash.AddInt(obstacle.triangleCount);
    hash.AddFloat(obstacle.minY);
    hash.AddFloat(obstacle.maxY);
  }
}

// Converts metres to cells, rounding against the agent so that the mesh promises no room it lacks:
// height and radius go up, climb goes down. With the defaults, height 2.0 / 0.1 gives 20 cells,
// climb 0.4 / 0.1 gives 4, and radius 0.5 / 0.2 = 2.5 gives 3, so walls are kept 0.6 m away. The
// divisions rely on cell sizes above 0, which SanitizedSettings ensures.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const NavMeshGeometry& geometry) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(c_maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = c_maxSimplificationError;
  // An area, so it is divided by the area of a cell and not by its side: 2 square metres at 0.2 m
  // are about 50 cells.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = c_mergeRegionCells;
  cfg.maxVertsPerPoly = c_maxVertsPerPoly;
  cfg.detailSampleDist = c_detailSampleCells * cfg.cs;
  cfg.detailSampleMaxError = c_detailMaxErrorCells * cfg.ch;
  // Starts from the first vertex, so the geometry must have one; Build turns empty geometry away
  // before this.
  rcCalcBounds(geometry.Vertices().data(), geometry.VertexCount(), cfg.bmin, cfg.bmax);
  // Room above the highest ground for the agent to stand.
  cfg.bmax[1] += s.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

// Walkable triangles count where they face up and are not too steep; obstacle triangles never do.
std::vector<unsigned char> TriangleAreas(const NavMeshGeometry& geometry, float maxSlopeDegrees) {
  // The upward part of a unit normal is the cosine of the slope, so a single cosine serves all
  // triangles. For 45 degrees it is about 0.707: flat ground has 1 and passes, a 50 degree slope
  // has about 0.643 and fails.
  const float minUp = std::cos(maxSlopeDegrees * 3.14159265358979f / 180.0f);
  const std::vector<float>& v = geometry.Vertices();
  const std::vector<int>& idx = geometry.Indices();
  // Every triangle starts as not walkable. Obstacles and steep faces keep that mark but are still
  // rasterized, so they stay in the heightfield as solid matter that blocks headroom.
  std::vector<unsigned char> areas(static_cast<size_t>(geometry.TriangleCount()), RC_NULL_AREA);
  for (int t = 0; t < geometry.TriangleCount(); ++t) {
    if (geometry.Roles()[static_cast<size_t>(t)] != NavMeshSourceRole::Walkable) continue;
    const float* a = &v[static_cast<size_t>(idx[static_cast<size_t>(t * 3)]) * 3];
    const float* b = &v[static_cast<size_t>(idx[static_cast<size_t>(t * 3 + 1)]) * 3];
    const float* c = &v[static_cast<size_t>(idx[static_cast<size_t>(t * 3 + 2)]) * 3];
    const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    float n[3];
    // The winding decides which way a triangle faces. With a = (0,0,0), b = (0,0,1) and c =
    // (1,0,0) the normal is (0,1,0), up; swapping b and c turns it down, and the triangle is not
    // walkable.
    rcVcross(n, e0, e1);
    const float length = std::sqrt(rcVdot(n, n));
    // A triangle without area has a normal of length 0; the first test keeps it from being divided
    // by. The comparison is strict, so a slope at the limit does not count.
    if (length > 0.0f && n[1] / length > minUp) areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
  }
  return areas;
}

// Cuts each obstacle's footprint (the shadow of its triangles, between its lowest and highest point) out
// of the walkable area. Done before erosion, so that the agent radius is kept clear round it as well.
void CarveObstacles(rcContext& ctx, const NavMeshGeometry& geometry, float cellHeight, rcCompactHeightfield& chf) {
  const std::vector<float>& v = geometry.Vertices();
  const std::vector<int>& idx = geometry.Indices();
  for (const NavMeshGeometry::Obstacle& obstacle : geometry.Obstacles()) {
    for (int t = obstacle.firstTriangle; t < obstacle.firstTriangle + obstacle.triangleCount; ++t) {
      float corners[9];
      for (int k = 0; k < 3; ++k) {
        const float* p = &v[static_cast<size_t>(idx[static_cast<size_t>(t * 3 + k)]) * 3];
        corners[k * 3] = p[0];
        corners[k * 3 + 1] = p[1];
        corners[k * 3 + 2] = p[2];
      }
      // Only x and z of the corners form the outline; the height range is that of the whole
      // obstacle, widened by a cell each way because floor heights are rounded to cells. An
      // obstacle from 0 to 1 m with cells of 0.1 m clears floors between -0.1 and 1.1 m, while a
      // bridge 3 m up stays walkable.
      rcMarkConvexPolyArea(&ctx, corners, 3, obstacle.minY - cellHeight, obstacle.maxY + cellHeight, RC_NULL_AREA, chf);
    }
  }
}

// Runs Recast's stages, each reading what an earlier one left in stages, so their order is fixed.
// On false, stages may be partly filled and must not be packed.
bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, const NavMeshGeometry& geometry, const NavMeshBuildSettings& s,
                   RecastStages& stages) {
  if (!rcCreateHeightfield(&ctx, *stages.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return false;
  }
  const std::vector<unsigned char> areas = TriangleAreas(geometry, s.maxSlope);
  if (!rcRasterizeTriangles(&ctx, geometry.Vertices().data(), geometry.VertexCount(), geometry.Indices().data(),
                            areas.data(), geometry.TriangleCount(), *stages.solid, cfg.walkableClimb)) {
    return false;
  }
  // Has to run before the other two filters. It makes spans walkable that rise no more than a
  // climb above walkable ground, such as kerbs and steps, and the next two take back those at a
  // ledge or without headroom. A low obstacle made walkable here is cut out again by
  // CarveObstacles.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *stages.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *stages.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *stages.solid);
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *stages.solid, *stages.compact)) {
    return false;
  }
  CarveObstacles(ctx, geometry, cfg.ch, *stages.compact);
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *stages.compact)) return false;
  // The regions grow from these distances to the nearest edge of the walkable area, so the area
  // must be final by now: carving or eroding later would leave them wrong.
  if (!rcBuildDistanceField(&ctx, *stages.compact)) return false;
  // The border of 0 fits a mesh built as a single tile, with no neighbours to line up with.
  if (!rcBuildRegions(&ctx, *stages.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
  if (!rcBuildContours(&ctx, *stages.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *stages.contours)) {
    return false;
  }
  if (!rcBuildPolyMesh(&ctx, *stages.contours, cfg.maxVertsPerPoly, *stages.polyMesh)) return false;
  // The detail mesh takes its heights from the compact heightfield, which therefore has to live
  // until here.
  return rcBuildPolyMeshDetail(&ctx, *stages.polyMesh, *stages.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *stages.detailMesh);
}

std::unique_ptr<NavMeshData> MakeDetourMesh(const rcConfig& cfg, const NavMeshBuildSettings& s, RecastStages& stages) {
  rcPolyMesh& pmesh = *stages.polyMesh;
  for (int i = 0; i < pmesh.npolys; ++i) {
    // Read before the next line overwrites the area. Recast's walkable mark becomes Detour's area
    // 0, and a polygon with no flags is passed over by Detour's query filters.
    const bool walkable = pmesh.areas[i] == RC_WALKABLE_AREA;
    pmesh.areas[i] = 0;
    pmesh.flags[i] = walkable ? c_walkableFlag : 0;
  }
  dtNavMeshCreateParams params{};
  params.verts = pmesh.verts;
  params.vertCount = pmesh.nverts;
  params.polys = pmesh.polys;
  params.polyAreas = pmesh.areas;
  params.polyFlags = pmesh.flags;
  params.polyCount = pmesh.npolys;
  params.nvp = pmesh.nvp;
  params.detailMeshes = stages.detailMesh->meshes;
  params.detailVerts = stages.detailMesh->verts;
  params.detailVertsCount = stages.detailMesh->nverts;
  params.detailTris = stages.detailMesh->tris;
  params.detailTriCount = stages.detailMesh->ntris;
  // Detour takes the agent in world units where Recast took cells.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.stepHeight;
  rcVcopy(params.bmin, pmesh.bmin);
  rcVcopy(params.bmax, pmesh.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  // Detour copies the arrays params points to into one new block, so stages can be freed
  // afterwards. It refuses a mesh of 65535 vertices or more, which is why the message gives the
  // counts.
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Log::Error("NavMesh build: Detour could not pack the mesh (" + std::to_string(pmesh.nverts) + " vertices, " +
               std::to_string(pmesh.npolys) + " polygons)");
    return nullptr;
  }
  auto mesh = std::make_unique<NavMeshData>();
  if (!mesh->Init(data, size)) return nullptr;
  return mesh;
}

}  // namespace

NavMeshBuildSettings NavMeshBuilder::Sanitized(const NavMeshBuildSettings& settings) {
  return SanitizedSettings(settings, true);
}

// The Detour tile version goes in as well, so a library with another tile layout looks for other
// file names instead of loading tiles it can't use.
uint64_t NavMeshBuilder::Fingerprint(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  Fnv1aHash hash;
  hash.AddU32(c_buildFormatVersion);
  hash.AddInt(DT_NAVMESH_VERSION);
  HashBuildConstants(hash);
  HashSettings(hash, SanitizedSettings(settings, false));
  HashGeometry(hash, geometry);
  return hash.Value();
}

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& settings) {
  if (geometry.Empty()) {
    Log::Warning("NavMesh build: no geometry is marked for navigation; there is no mesh");
    return nullptr;
  }
  const NavMeshBuildSettings s = Sanitized(settings);
  const rcConfig cfg = MakeConfig(s, geometry);
  // Checked before a heightfield is allocated, and multiplied as double because the product can
  // exceed an int: 70000 x 70000 is 4.9 billion. At a cell size of 0.2 m the limit is reached by a
  // square of about 819 m a side.
  if (static_cast<double>(cfg.width) * cfg.height > c_maxGridCells) {
    Log::Error("NavMesh build: a grid of " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
               " cells is too large; use larger cells or less geometry");
    return nullptr;
  }
  RecastLog ctx;
  RecastStages stages;
  if (!BuildPolygons(ctx, cfg, geometry, s, stages)) {
    Log::Error("NavMesh build: Recast failed; there is no mesh");
    return nullptr;
  }
  // Recast can succeed and still leave no polygons. Detour would refuse such a mesh too, but its
  // error would not say what to look for in the level.
  if (stages.polyMesh->npolys == 0) {
    Log::Warning(
        "NavMesh build: nothing is walkable (ground must face up, be no steeper than the slope and leave room "
        "for the agent); there is no mesh");
    return nullptr;
  }
  return MakeDetourMesh(cfg, s, stages);
}

}  // namespace engine
