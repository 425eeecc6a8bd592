// Building the mesh from sources and geometry, obstacle carving, nearest-point sampling and paths.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "NavTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavBoxQuery.h"
#include "engine/nav/NavCorridorTarget.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBakeFile.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavPolygonSurface.h"
#include "engine/nav/NavigationService.h"

using namespace engine;
using namespace navtest;

namespace {

float PathLength(const std::vector<Vector3>& corners) {
  float length = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
  return length;
}

// Probe points for a mesh: a grid over its bounds and beyond, at heights below, on and above it, and
// points on, just inside and just outside every polygon corner and edge middle.
std::vector<Vector3> ProbePoints(const dtMeshTile& tile) {
  const float* low = tile.header->bmin;
  const float* high = tile.header->bmax;
  std::vector<Vector3> points;
  const float heights[] = {low[1] - 1.0f, 0.5f * (low[1] + high[1]), high[1] + 0.3f, high[1] + 3.0f};
  for (float x = low[0] - 6.0f; x <= high[0] + 6.0f; x += 0.61f) {
    for (float z = low[2] - 6.0f; z <= high[2] + 6.0f; z += 0.61f) {
      for (float y : heights) points.push_back({x, y, z});
    }
  }
  for (int p = 0; p < tile.header->polyCount; ++p) {
    const dtPoly& poly = tile.polys[p];
    for (int k = 0; k < poly.vertCount; ++k) {
      const float* a = &tile.verts[poly.verts[k] * 3];
      const float* b = &tile.verts[poly.verts[(k + 1) % poly.vertCount] * 3];
      for (const Vector3 at : {Vector3(a[0], a[1], a[2]), Vector3(0.5f * (a[0] + b[0]), a[1], 0.5f * (a[2] + b[2]))}) {
        for (const float step : {0.0f, 1e-6f, 1e-3f, 0.02f, 0.3f}) {
          for (const Vector3 offset : {Vector3(step, 0, 0), Vector3(-step, 0, 0), Vector3(0, 0, step),
                                       Vector3(0, 0, -step), Vector3(step, 0.5f, -step)}) {
            points.push_back(at + offset);
          }
        }
      }
    }
  }
  return points;
}

// Points so far above, below or beside the mesh that Detour's distances to it overflow: a box tall enough
// still meets polygons, but Detour keeps none of them.
std::vector<Vector3> FarPoints(const dtMeshTile& tile) {
  const float x = 0.5f * (tile.header->bmin[0] + tile.header->bmax[0]);
  const float y = 0.5f * (tile.header->bmin[1] + tile.header->bmax[1]);
  const float z = 0.5f * (tile.header->bmin[2] + tile.header->bmax[2]);
  std::vector<Vector3> points;
  for (const float far : {2.0e6f, 1.0e19f, 3.0e37f}) {
    for (const float sign : {1.0f, -1.0f}) {
      points.push_back({x, y + sign * far, z});
      points.push_back({x + sign * far, y, z});
    }
  }
  return points;
}

// FindNearest answers with the very polygon and point, bit for bit, of Detour's own nearest-polygon search,
// and HasPolygonNear with whether it finds one. FindNearest tells the point is over its polygon only where
// Detour finds it so, and nearly always there.
void ExpectNearestAsDetour(const NavMeshData& mesh, const std::string& what) {
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh.Mesh())->getTile(0);
  ASSERT_TRUE(tile && tile->header) << what;
  std::vector<Vector3> points = ProbePoints(*tile);
  for (const Vector3& far : FarPoints(*tile)) points.push_back(far);
  int checked = 0, found = 0, differences = 0, over = 0, expectedOver = 0;
  std::ostringstream firstDifferences;
  // The tallest box meets the mesh from the farthest points too.
  for (const Vector3 extents : {Vector3(5, 5, 5), Vector3(1, 2, 1), Vector3(2, 4, 2), Vector3(0.2f, 0.2f, 0.2f),
                                Vector3(5, 1e38f, 5)}) {
    for (const Vector3& point : points) {
      NavPolyRef ref = 0;
      Vector3 nearest;
      bool overRef = false;
      const bool answered = mesh.FindNearest(point, extents, ref, nearest, &overRef);
      const float center[3] = {point.x, point.y, point.z};
      const float halfExtents[3] = {extents.x, extents.y, extents.z};
      dtPolyRef expectedRef = 0;
      float expected[3] = {0, 0, 0};
      bool expectedOverRef = false;
      mesh.Query()->findNearestPoly(center, halfExtents, &mesh.Filter(), &expectedRef, expected, &expectedOverRef);
      ++checked;
      found += answered ? 1 : 0;
      over += overRef ? 1 : 0;
      expectedOver += expectedRef != 0 && expectedOverRef ? 1 : 0;
      const bool same = answered == (expectedRef != 0) && ref == expectedRef && (!overRef || expectedOverRef) &&
                        mesh.HasPolygonNear(point, extents) == (expectedRef != 0) &&
                        (!answered || std::memcmp(&nearest.x, &expected[0], sizeof(float)) == 0) &&
                        (!answered || std::memcmp(&nearest.y, &expected[1], sizeof(float)) == 0) &&
                        (!answered || std::memcmp(&nearest.z, &expected[2], sizeof(float)) == 0);
      if (!same && differences++ < 5) {
        firstDifferences << "\n  " << point.ToString() << " within " << extents.ToString() << ": " << ref << " "
                         << nearest.ToString() << " against " << expectedRef << " (" << expected[0] << ", "
                         << expected[1] << ", " << expected[2] << "), near the mesh "
                         << mesh.HasPolygonNear(point, extents);
      }
    }
  }
  EXPECT_EQ(differences, 0) << what << ", " << checked << " points:" << firstDifferences.str();
  EXPECT_GT(found, checked / 10) << what << ": the probes should mostly reach the mesh";
  EXPECT_GE(over, expectedOver - expectedOver / 50) << what << ": " << expectedOver << " points over their polygon";
}

std::unique_ptr<NavMeshData> ReadBakedMesh(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() <= NavMeshBakeFile::c_headerSize) return nullptr;
  return NavMeshData::FromBytes(bytes.data() + NavMeshBakeFile::c_headerSize, bytes.size() - NavMeshBakeFile::c_headerSize);
}

class NavMeshTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(NavMeshTest, PathGoesRoundAWallAndLeavesItsTopOffTheMesh) {
  AddGround(40, 40);
  AddObstacle(0, 0, {4, 2, 20});
  std::vector<Vector3> corners;
  ASSERT_EQ(NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, corners), NavMeshPathStatus::PathComplete);
  EXPECT_GT(corners.size(), 2u);
  EXPECT_GT(PathLength(corners), 25.0f);  // round the end of the wall, against 20 m straight
  for (size_t i = 1; i + 1 < corners.size(); ++i) EXPECT_GT(std::fabs(corners[i].z), 10.0f) << corners[i].ToString();
  // Nothing walkable on top: the nearest mesh point to the top is on the ground beside the wall.
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({0, 2.0f, 0}, 100.0f, hit));
  EXPECT_LT(hit.position.y, 0.5f);
  EXPECT_GE(std::fabs(hit.position.x), 2.0f + 0.5f - 0.25f);  // half the wall plus the agent radius
}

TEST_F(NavMeshTest, ALowObstacleIsCarvedThoughAnAgentCouldStepOntoIt) {
  AddGround(20, 20);
  AddObstacle(0, 0, {2, 0.2f, 12});  // lower than the 0.4 m step
  std::vector<Vector3> corners;
  ASSERT_EQ(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, corners), NavMeshPathStatus::PathComplete);
  EXPECT_GT(PathLength(corners), 12.0f);
}

TEST_F(NavMeshTest, SamplePositionUsesTheTrueDistance) {
  AddGround(20, 20);  // x and z in [-10, 10]
  struct Case {
    const char* what;
    Vector3 point;
    float maxDistance;
    bool found;
  };
  // The edge of the mesh lies the agent radius (and a cell for the ledge) inside the ground's edge.
  const float r = 0.5f + 0.2f;
  const Case cases[] = {
      {"on the mesh", {1, 0, 1}, 1.0f, true},
      {"one metre above it", {1, 1, 1}, 1.5f, true},
      {"50 m off the edge, within 100", {60, 0, 0}, 100.0f, true},
      {"50 m off the edge, within 10", {60, 0, 0}, 10.0f, false},
      // Inside the search box of half-size 10 along each axis, but 11.3 m away.
      {"off the corner diagonally", {10 - r + 8, 0, 10 - r + 8}, 10.0f, false},
      {"off the corner diagonally, within 12", {10 - r + 8, 0, 10 - r + 8}, 12.0f, true},
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    const bool found = NavMesh::SamplePosition(c.point, c.maxDistance, hit);
    EXPECT_EQ(found, c.found) << c.what;
    EXPECT_EQ(hit.hit, c.found) << c.what;
    if (!found) continue;
    EXPECT_LE(hit.distance, c.maxDistance) << c.what;
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-3f) << c.what;
    EXPECT_EQ(hit.mask, 1) << c.what;
  }
  NavMeshHit edge;
  ASSERT_TRUE(NavMesh::SamplePosition({60, 0, 0}, 100.0f, edge));
  EXPECT_NEAR(edge.position.x, 10 - r, 0.15f);
  EXPECT_NEAR(edge.distance, 50 + r, 0.2f);
}

TEST_F(NavMeshTest, SamplePositionAnswersNoneWithoutAMeshOrForBadInput) {
  LogCapture log;
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 100.0f, hit));  // nothing marked walkable
  EXPECT_FALSE(NavMesh::IsBuilt());
  AddGround(10, 10);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, -1.0f, hit));
  EXPECT_FALSE(NavMesh::SamplePosition({NAN, 0, 0}, 1.0f, hit));
  EXPECT_TRUE(log.Contains(LogType::Warning, "SamplePosition"));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1.0f, hit, 0));  // no area selected
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1.0f, hit));
}

TEST_F(NavMeshTest, AnUnreachableIslandGivesAPartialPath) {
  AddGround(10, 10);
  AddGround(10, 10, 30, 0);
  std::vector<Vector3> corners;
  ASSERT_EQ(NavMesh::CalculatePath({0, 0, 0}, {30, 0, 0}, corners), NavMeshPathStatus::PathPartial);
  EXPECT_NEAR(corners.back().x, 5 - 0.5f, 0.3f);  // as near as the first ground gets
  EXPECT_EQ(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 80}, corners), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(corners.empty());
}

TEST_F(NavMeshTest, SourcesRebuildTheMeshOnceAtItsNextUse) {
  NavigationService& nav = engine.GetService<NavigationService>();
  AddGround(20, 20);
  NavMeshSource* wall = AddObstacle(0, 0, {2, 2, 16});
  AddObstacle(5, 5, {1, 1, 1});
  EXPECT_EQ(nav.BuildCount(), 0);
  std::vector<Vector3> corners;
  NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, corners);
  EXPECT_EQ(nav.BuildCount(), 1);
  const float round = PathLength(corners);
  engine.RunFrames(2);
  EXPECT_EQ(nav.BuildCount(), 1);  // nothing changed
  wall->SetEnabled(false);
  NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, corners);
  EXPECT_EQ(nav.BuildCount(), 2);
  EXPECT_LT(PathLength(corners), round);
  Object::DestroyImmediate(&wall->GetSceneObject());
  wall = nullptr;
  engine.Step();
  EXPECT_EQ(nav.BuildCount(), 2);  // a disabled source leaving changes nothing built
}

TEST_F(NavMeshTest, SourcesFollowTheirTransformAndMeshSources) {
  // A walkable triangle pair given as a mesh, on an object rotated and scaled: a 2 x 2 quad scaled to 20 x 20.
  SceneObject* o = SceneObject::Create("Floor");
  o->GetTransform().SetPosition({100, 0, 0});
  o->GetTransform().SetLocalScale({10, 1, 10});
  o->GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
  NavMeshSource* floor = o->AddComponent<NavMeshSource>();
  // Clockwise seen from above: facing up.
  floor->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({100, 0, 0}, 0.5f, hit));
  // The quad's corner along +x, turned 45 degrees, lies at about 14 m from the centre.
  EXPECT_TRUE(NavMesh::SamplePosition({100 + 13, 0, 0}, 0.5f, hit));
  EXPECT_FALSE(NavMesh::SamplePosition({100 + 10, 0, 10}, 0.5f, hit));
  // The same triangles wound the other way face down and are not walkable.
  LogCapture log;
  floor->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 2, 1, 0, 3, 2});
  EXPECT_FALSE(NavMesh::IsBuilt());
  EXPECT_TRUE(log.Contains(LogType::Warning, "nothing is walkable"));
}

TEST_F(NavMeshTest, BadGeometryAndSettingsAreReportedAndSkipped) {
  LogCapture log;
  NavMeshGeometry geometry;
  geometry.AddTriangles({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {NAN, 0, 0}}, {0, 1, 2, 0, 1, 9, 0, 1, 3},
                        NavMeshSourceRole::Walkable);
  EXPECT_EQ(geometry.TriangleCount(), 1);
  EXPECT_TRUE(log.Contains(LogType::Warning, "skipped 2 triangles"));
  NavMeshBuildSettings settings;
  settings.cellSize = -1.0f;
  settings.maxSlope = 120.0f;
  const auto mesh = NavMeshBuilder::Build(geometry, settings);
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->PolygonCount(), 0);
  EXPECT_TRUE(log.Contains(LogType::Warning, "cell size"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "max slope"));
  EXPECT_FALSE(NavMeshBuilder::Build(NavMeshGeometry{}, settings));
  EXPECT_TRUE(log.Contains(LogType::Warning, "no geometry"));
}

TEST_F(NavMeshTest, SettingsShapeTheMesh) {
  NavMeshGeometry geometry;
  geometry.AddBox({0, -0.1f, 0}, {20, 0.2f, 20}, NavMeshSourceRole::Walkable);
  geometry.AddBox({0, 1, 0}, {2, 2, 2}, NavMeshSourceRole::Obstacle);
  // A ramp of 30 degrees: walkable under the default 45, not under 20.
  const float rise = std::tan(30.0f * Mathf::Deg2Rad) * 4.0f;
  geometry.AddTriangles({{20, 0, -2}, {20, 0, 2}, {24, rise, 2}, {24, rise, -2}}, {0, 1, 2, 0, 2, 3},
                        NavMeshSourceRole::Walkable);
  NavMeshBuildSettings wide;
  wide.agentRadius = 1.5f;
  NavMeshBuildSettings flat;
  flat.maxSlope = 20.0f;
  const auto standard = NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
  const auto wideMesh = NavMeshBuilder::Build(geometry, wide);
  const auto flatMesh = NavMeshBuilder::Build(geometry, flat);
  ASSERT_TRUE(standard && wideMesh && flatMesh);
  NavMeshHit hit;
  // Clearance round the obstacle grows with the agent radius.
  ASSERT_TRUE(standard->SamplePosition({0, 0, 0}, 100.0f, NavMeshData::c_allAreas, hit));
  EXPECT_NEAR(hit.distance, 1.5f, 0.3f);
  ASSERT_TRUE(wideMesh->SamplePosition({0, 0, 0}, 100.0f, NavMeshData::c_allAreas, hit));
  EXPECT_NEAR(hit.distance, 2.5f, 0.3f);
  const Vector3 onRamp{22, rise * 0.5f, 0};
  EXPECT_TRUE(standard->SamplePosition(onRamp, 0.3f, NavMeshData::c_allAreas, hit));
  EXPECT_FALSE(flatMesh->SamplePosition(onRamp, 0.3f, NavMeshData::c_allAreas, hit));
}

TEST_F(NavMeshTest, TheSameGeometryGivesTheSameMesh) {
  NavMeshGeometry geometry;
  geometry.AddBox({0, -0.1f, 0}, {30, 0.2f, 30}, NavMeshSourceRole::Walkable);
  geometry.AddBox(Matrix4x4::TRS({3, 1, 2}, Quaternion::Euler(0, 30, 0), Vector3::One()), Vector3::Zero(), {6, 2, 1},
                  NavMeshSourceRole::Obstacle);
  const auto a = NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
  const auto b = NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->PolygonCount(), b->PolygonCount());
  std::vector<Vector3> pa, pb;
  a->CalculatePath({-10, 0, -10}, {10, 0, 12}, pa);
  b->CalculatePath({-10, 0, -10}, {10, 0, 12}, pb);
  ASSERT_EQ(pa.size(), pb.size());
  for (size_t i = 0; i < pa.size(); ++i) EXPECT_EQ(pa[i], pb[i]);
}

// Steps, a ramp, turned obstacles and an island: polygons of many heights and shapes, and gaps.
std::unique_ptr<NavMeshData> BuildVariedMesh() {
  NavMeshGeometry geometry;
  geometry.AddBox({0, -0.1f, 0}, {30, 0.2f, 30}, NavMeshSourceRole::Walkable);
  geometry.AddBox({8, 0.15f, -8}, {6, 0.3f, 6}, NavMeshSourceRole::Walkable);
  geometry.AddBox({-8, 1.0f, 8}, {5, 2.0f, 5}, NavMeshSourceRole::Walkable);
  geometry.AddBox(Matrix4x4::TRS({3, 1, 2}, Quaternion::Euler(0, 30, 0), Vector3::One()), Vector3::Zero(), {6, 2, 1},
                  NavMeshSourceRole::Obstacle);
  geometry.AddBox(Matrix4x4::TRS({-4, 1, -6}, Quaternion::Euler(0, 65, 0), Vector3::One()), Vector3::Zero(),
                  {1, 2, 9}, NavMeshSourceRole::Obstacle);
  const float rise = std::tan(25.0f * Mathf::Deg2Rad) * 6.0f;
  geometry.AddTriangles({{15, 0, -3}, {15, 0, 3}, {21, rise, 3}, {21, rise, -3}}, {0, 1, 2, 0, 2, 3},
                        NavMeshSourceRole::Walkable);
  geometry.AddBox({40, -0.1f, 0}, {6, 0.2f, 6}, NavMeshSourceRole::Walkable);
  return NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
}

// Rolling ground: its detail triangles take corners from the detail mesh's own vertices too.
std::unique_ptr<NavMeshData> BuildRollingMesh() {
  constexpr int c_cells = 16;
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  for (int i = 0; i <= c_cells; ++i) {
    for (int j = 0; j <= c_cells; ++j) {
      const float x = static_cast<float>(i), z = static_cast<float>(j);
      vertices.push_back({x, 0.6f * std::sin(0.7f * x) * std::cos(0.5f * z), z});
    }
  }
  for (int i = 0; i < c_cells; ++i) {
    for (int j = 0; j < c_cells; ++j) {
      const int a = i * (c_cells + 1) + j, b = a + 1, c = a + c_cells + 1, d = c + 1;
      indices.insert(indices.end(), {a, b, d, a, d, c});
    }
  }
  NavMeshGeometry geometry;
  geometry.AddTriangles(vertices, indices, NavMeshSourceRole::Walkable);
  return NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
}

std::vector<std::filesystem::path> BakedMeshFiles() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = std::filesystem::path(QEL_SOURCE_DIR) / "content" / NavMeshBakeFile::c_folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

// Runs a check on the built meshes and on each of the game's own baked meshes.
void CheckBuiltAndBakedMeshes(void (*check)(const NavMeshData& mesh, const std::string& what)) {
  const auto built = BuildVariedMesh();
  ASSERT_TRUE(built);
  check(*built, "built mesh");
  const auto rolling = BuildRollingMesh();
  ASSERT_TRUE(rolling);
  ASSERT_GT(static_cast<const dtNavMesh*>(rolling->Mesh())->getTile(0)->header->detailVertCount, 0);
  check(*rolling, "rolling mesh");
  int baked = 0;
  for (const std::filesystem::path& file : BakedMeshFiles()) {
    const auto mesh = ReadBakedMesh(file);
    ASSERT_TRUE(mesh) << file;
    check(*mesh, file.filename().string());
    ++baked;
  }
  EXPECT_GT(baked, 0);
}

TEST(NavMeshNearestTest, TheNearestPolygonIsDetoursOwnOnBuiltAndBakedMeshes) {
  Engine engine;
  CheckBuiltAndBakedMeshes(ExpectNearestAsDetour);
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// For a point over a polygon the surface gives the height of Detour's closest point on it, bit for bit,
// and it answers for nearly every such point (the rest lie over none of the detail triangles, where Detour
// takes the nearest detail edge, and are left to it).
void ExpectSurfaceHeightsAsDetour(const NavMeshData& mesh, const std::string& what) {
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh.Mesh())->getTile(0);
  ASSERT_TRUE(tile && tile->header) << what;
  const NavPolygonSurface surface(*tile);
  const dtPolyRef base = mesh.Mesh()->getPolyRefBase(tile);
  int over = 0, answered = 0, differences = 0;
  std::ostringstream firstDifferences;
  for (const Vector3& point : ProbePoints(*tile)) {
    const float center[3] = {point.x, point.y, point.z};
    for (int p = 0; p < tile->header->polyCount; ++p) {
      float expected[3] = {0, 0, 0};
      bool overPolygon = false;
      mesh.Query()->closestPointOnPoly(base | static_cast<dtPolyRef>(p), center, expected, &overPolygon);
      float height = 0.0f;
      const bool ours = surface.HeightOver(p, center, height);
      over += overPolygon ? 1 : 0;
      answered += ours ? 1 : 0;
      const bool same = !ours || (overPolygon && SameBits(expected[0], center[0]) && SameBits(expected[1], height) &&
                                  SameBits(expected[2], center[2]));
      if (!same && differences++ < 5) {
        firstDifferences << "\n  " << point.ToString() << " on polygon " << p << ": " << height << " against "
                         << expected[1] << (overPolygon ? "" : " (Detour: not over it)");
      }
    }
  }
  EXPECT_EQ(differences, 0) << what << firstDifferences.str();
  EXPECT_GT(over, 1000) << what << ": the probes should often lie over a polygon";
  EXPECT_GE(answered, over - over / 50) << what << ": " << over << " points over a polygon";
}

TEST(NavMeshNearestTest, ThePolygonSurfaceGivesDetoursHeightOnBuiltAndBakedMeshes) {
  Engine engine;
  CheckBuiltAndBakedMeshes(ExpectSurfaceHeightsAsDetour);
}

// Every polygon Detour's box query hands over, in its order.
class PolygonRefs : public dtPolyQuery {
 public:
  void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    list.insert(list.end(), refs, refs + count);
  }
  std::vector<dtPolyRef> list;
};

// The box query finds the very polygons of Detour's queryPolygons, in its order, and counts them right
// when it has room for fewer.
void ExpectBoxQueryAsDetour(const NavMeshData& mesh, const std::string& what) {
  const NavBoxQuery boxQuery(*mesh.Mesh(), mesh.Filter());
  ASSERT_TRUE(boxQuery.Usable()) << what;
  const std::vector<Vector3> points = ProbePoints(*boxQuery.Tile());
  int checked = 0, differences = 0, met = 0;
  std::ostringstream firstDifferences;
  for (const Vector3 extents : {Vector3(5, 5, 5), Vector3(1, 2, 1), Vector3(0.2f, 0.2f, 0.2f), Vector3(0.01f, 50, 0.01f),
                                Vector3(40, 0.05f, 40), Vector3(0, 0, 0)}) {
    for (const Vector3& point : points) {
      const float center[3] = {point.x, point.y, point.z};
      const float halfExtents[3] = {extents.x, extents.y, extents.z};
      PolygonRefs expected;
      mesh.Query()->queryPolygons(center, halfExtents, &mesh.Filter(), &expected);
      constexpr int c_room = 256;
      const NavBoxQuery::Polygon* found[c_room];
      const int count = boxQuery.Gather(center, halfExtents, found, c_room);
      bool same = count == static_cast<int>(expected.list.size()) && count <= c_room;
      for (int i = 0; same && i < count; ++i) same = found[i]->ref == expected.list[static_cast<size_t>(i)];
      const NavBoxQuery::Polygon* first = nullptr;
      same = same && boxQuery.Gather(center, halfExtents, &first, 1) == count && (count == 0 || first == found[0]);
      ++checked;
      met += count > 0 ? 1 : 0;
      if (!same && differences++ < 5) {
        firstDifferences << "\n  " << point.ToString() << " within " << extents.ToString() << ": " << count
                         << " polygons against " << expected.list.size();
      }
    }
  }
  EXPECT_EQ(differences, 0) << what << ", " << checked << " boxes:" << firstDifferences.str();
  EXPECT_GT(met, checked / 10) << what << ": the boxes should mostly meet the mesh";
}

TEST(NavMeshNearestTest, TheBoxQueryFindsDetoursPolygonsInDetoursOrder) {
  Engine engine;
  CheckBuiltAndBakedMeshes(ExpectBoxQueryAsDetour);
}

// An inner node of the bounding-volume tree that doesn't hold the leaves it skips makes Detour's walk miss
// polygons a scan of the leaves would find: the search leaves such a mesh to Detour, and still agrees.
TEST(NavMeshNearestTest, ATreeWhoseInnerNodeMissesItsLeavesIsLeftToDetour) {
  Engine engine;
  const std::filesystem::path file = BakedMeshFiles().front();
  const auto mesh = ReadBakedMesh(file);
  ASSERT_TRUE(mesh);
  const dtMeshTile& tile = *static_cast<const dtNavMesh*>(mesh->Mesh())->getTile(0);
  int inner = -1;
  for (int n = 1; n < tile.header->bvNodeCount && inner < 0; ++n) {
    if (tile.bvTree[n].i < 0) inner = n;
  }
  ASSERT_GE(inner, 0) << "the baked mesh should have an inner node below its root";
  std::vector<unsigned char> bytes = mesh->Bytes();
  const size_t treeAt = static_cast<size_t>(reinterpret_cast<const unsigned char*>(tile.bvTree) - tile.data);
  dtBVNode node;
  const size_t nodeAt = treeAt + sizeof(dtBVNode) * static_cast<size_t>(inner);
  std::memcpy(&node, bytes.data() + nodeAt, sizeof node);
  node.bmax[0] = node.bmin[0];  // a slab: most boxes that meet its leaves miss it
  node.bmax[2] = node.bmin[2];
  std::memcpy(bytes.data() + nodeAt, &node, sizeof node);
  const auto tampered = NavMeshData::FromBytes(bytes.data(), bytes.size());
  ASSERT_TRUE(tampered);
  EXPECT_FALSE(NavBoxQuery(*tampered->Mesh(), tampered->Filter()).Usable());
  ExpectNearestAsDetour(*tampered, "tampered tree");
}

// ---- Moving a corridor's end

Vector3 PolygonCentre(const dtMeshTile& tile, int index) {
  const dtPoly& poly = tile.polys[index];
  Vector3 sum;
  for (int k = 0; k < poly.vertCount; ++k) {
    const float* v = &tile.verts[poly.verts[k] * 3];
    sum = sum + Vector3(v[0], v[1], v[2]);
  }
  return sum / static_cast<float>(poly.vertCount);
}

// Paths to move the end of: found ones from the first polygon to others, and made-up ones that hold their
// last polygon earlier too, are longer than most, end in a polygon of a tile that is gone, or end at a
// target not finite.
struct CorridorCase {
  std::vector<dtPolyRef> path;
  Vector3 target;
};

std::vector<CorridorCase> CorridorCases(const NavMeshData& mesh, const dtMeshTile& tile) {
  const dtPolyRef base = mesh.Mesh()->getPolyRefBase(&tile);
  const int polygons = tile.header->polyCount;
  std::vector<CorridorCase> cases;
  for (int p = 0; p < polygons; p += std::max(1, polygons / 6)) {
    const Vector3 from = PolygonCentre(tile, 0);
    const Vector3 to = PolygonCentre(tile, p);
    dtPolyRef path[256];
    int count = 0;
    mesh.Query()->findPath(base, base | static_cast<dtPolyRef>(p), &from.x, &to.x, &mesh.Filter(), path, &count, 256);
    if (count > 0) cases.push_back({std::vector<dtPolyRef>(path, path + count), to});
  }
  const dtPolyRef a = base, b = base | 1u;
  const Vector3 atA = PolygonCentre(tile, 0);
  cases.push_back({{a, b, a}, atA});
  cases.push_back({{b, a, b, a}, atA});
  std::vector<dtPolyRef> longPath;
  for (int i = 0; i < 40; ++i) longPath.insert(longPath.end(), {b, b});
  longPath.push_back(a);
  cases.push_back({longPath, atA});
  unsigned int salt = 0, tileIndex = 0, polygon = 0;
  mesh.Mesh()->decodePolyId(a, salt, tileIndex, polygon);
  const dtPolyRef stale = mesh.Mesh()->encodePolyId(salt + 1, tileIndex, polygon);  // the polygon of a gone tile
  cases.push_back({{b, stale}, atA});
  cases.push_back({{b, a}, Vector3(std::nanf(""), 0, 0)});
  return cases;
}

void LoadCorridor(dtPathCorridor& corridor, const CorridorCase& c) {
  corridor.reset(c.path.front(), &c.target.x);
  corridor.setCorridor(&c.target.x, c.path.data(), static_cast<int>(c.path.size()));
}

bool SameCorridor(const dtPathCorridor& a, const dtPathCorridor& b) {
  return std::memcmp(a.getTarget(), b.getTarget(), 3 * sizeof(float)) == 0 &&
         std::memcmp(a.getPos(), b.getPos(), 3 * sizeof(float)) == 0 && a.getPathCount() == b.getPathCount() &&
         std::equal(a.getPath(), a.getPath() + a.getPathCount(), b.getPath());
}

// MoveCorridorTarget leaves each corridor as Detour's moveTargetPosition does, and answers as it does, for
// targets in, on the edges of and beside the corridor's last polygon, and for those targets put on the mesh
// by the nearest search, told which polygon's outline holds them.
void ExpectCorridorTargetAsDetour(const NavMeshData& mesh, const std::string& what) {
  const dtMeshTile& tile = *static_cast<const dtNavMesh*>(mesh.Mesh())->getTile(0);
  std::vector<Vector3> targets = ProbePoints(tile);
  targets.push_back(Vector3(std::nanf(""), 0, 0));
  int checked = 0, differences = 0, pathKept = 0, keptKnowingTheOutline = 0;
  std::ostringstream firstDifferences;
  dtPathCorridor ours, detours;
  ASSERT_TRUE(ours.init(256) && detours.init(256));
  for (const CorridorCase& c : CorridorCases(mesh, tile)) {
    for (const Vector3& target : targets) {
      // Targets around the corridor's end, and the one that is not finite.
      if (FlatDistance(target, c.target) > 6.0f && std::isfinite(target.x)) continue;
      // The target as given, and as the nearest search puts it on the mesh, with the polygon whose
      // outline the search found to hold it.
      Vector3 onMesh;
      NavPolyRef ref = 0;
      bool overRef = false;
      const bool snapped = mesh.FindNearest(target, {5, 5, 5}, ref, onMesh, &overRef);
      const std::pair<Vector3, NavPolyRef> moves[] = {{target, 0}, {onMesh, overRef ? ref : 0}};
      for (const auto& [to, outlineHolder] : moves) {
        if (&to == &onMesh && !snapped) continue;
        LoadCorridor(ours, c);
        LoadCorridor(detours, c);
        const bool answered = MoveCorridorTarget(ours, &to.x, *mesh.Query(), mesh.Filter(), outlineHolder);
        const bool expected = detours.moveTargetPosition(&to.x, mesh.Query(), &mesh.Filter());
        ++checked;
        const bool kept = expected && detours.getPathCount() == static_cast<int>(c.path.size());
        pathKept += kept ? 1 : 0;
        keptKnowingTheOutline += kept && outlineHolder == c.path.back() ? 1 : 0;
        if ((answered != expected || !SameCorridor(ours, detours)) && differences++ < 5) {
          firstDifferences << "\n  path of " << c.path.size() << " to " << to.ToString() << " (outline of "
                           << outlineHolder << "): " << answered << " with " << ours.getPathCount()
                           << " polygons against " << expected << " with " << detours.getPathCount();
        }
      }
    }
  }
  EXPECT_EQ(differences, 0) << what << ", " << checked << " moves:" << firstDifferences.str();
  EXPECT_GT(pathKept, checked / 100) << what << ": some targets should stay in the last polygon";
  EXPECT_GT(keptKnowingTheOutline, checked / 200) << what << ": some should be known to lie in its outline";
}

TEST(NavCorridorTargetTest, TheCorridorEndMovesAsDetourMovesItOnBuiltAndBakedMeshes) {
  Engine engine;
  CheckBuiltAndBakedMeshes(ExpectCorridorTargetAsDetour);
}

}  // namespace
