// Baked meshes: the fingerprint of a build's input, a mesh made again from its bytes, the baked file, and
// the service loading a bake in place of building, or building when the bake is unfit.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NavTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBakeFile.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationService.h"

using namespace engine;
using namespace navtest;

namespace {

// A ground with a wall on it: enough polygons for paths to turn.
NavMeshGeometry WalledGround() {
  // Boxes are given by centre and full size, so the ground's top lies at -0.1 + 0.1 = 0 and its
  // sides at 15 m from the centre. The wall, 2 m tall about y = 1, stands on that surface.
  NavMeshGeometry geometry;
  geometry.AddBox({0, -0.1f, 0}, {30, 0.2f, 30}, NavMeshSourceRole::Walkable);
  geometry.AddBox(Matrix4x4::TRS({3, 1, 2}, Quaternion::Euler(0, 30, 0), Vector3::One()), Vector3::Zero(), {6, 2, 1},
                  NavMeshSourceRole::Obstacle);
  return geometry;
}

// Built from iterators, so zero bytes don't end the string and two blobs compare over their whole
// length.
std::string AsString(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The same queries on two meshes give the very same answers.
void ExpectSameAnswers(const NavMeshData& a, const NavMeshData& b) {
  // The third point lies 25 m past the ground's edge at x = 15, still within the 100 m search, so
  // the far search is compared too.
  const Vector3 points[] = {{0, 0, 0}, {3, 2, 2}, {40, 0, -5}, {-14, 1, 14}};
  for (const Vector3& p : points) {
    NavMeshHit ha, hb;
    EXPECT_EQ(a.SamplePosition(p, 100.0f, NavMeshData::c_allAreas, ha),
              b.SamplePosition(p, 100.0f, NavMeshData::c_allAreas, hb));
    EXPECT_EQ(ha.position, hb.position) << p.ToString();
    EXPECT_EQ(ha.distance, hb.distance) << p.ToString();
  }
  const std::pair<Vector3, Vector3> trips[] = {{{-10, 0, -10}, {10, 0, 12}}, {{6, 0, 6}, {0, 0, -2}}};
  for (const auto& [from, to] : trips) {
    std::vector<Vector3> ca, cb;
    EXPECT_EQ(a.CalculatePath(from, to, ca), b.CalculatePath(from, to, cb));
    // Two meshes that both failed would agree as well. More than two corners means start, end and
    // at least one turn, which rules out empty and straight answers.
    EXPECT_GT(ca.size(), 2u);  // round the wall
    EXPECT_EQ(ca, cb);
  }
}

TEST(NavMeshFingerprintTest, EachChangeOfInputGivesAnotherNumber) {
  const std::vector<Vector3> quad{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
  const std::vector<int> indices{0, 1, 2, 0, 2, 3};
  // The indices are shared by capture, so the winding stays the same and just the vertices or the
  // role differ from the base.
  const auto geometryOf = [&](const std::vector<Vector3>& vertices, NavMeshSourceRole role) {
    NavMeshGeometry g;
    g.AddTriangles(vertices, indices, role);
    g.AddBox({0, 0.5f, 0}, {1, 1, 1}, NavMeshSourceRole::Obstacle);
    return g;
  };
  const NavMeshGeometry base = geometryOf(quad, NavMeshSourceRole::Walkable);
  const NavMeshBuildSettings defaults;
  const uint64_t reference = NavMeshBuilder::Fingerprint(base, defaults);
  // A second geometry made from the same input has to match: the number comes from the contents,
  // not from the object that holds them.
  EXPECT_EQ(NavMeshBuilder::Fingerprint(geometryOf(quad, NavMeshSourceRole::Walkable), defaults), reference);

  std::vector<Vector3> moved = quad;
  moved[2].x += 0.001f;
  // Holds the same triangles and roles as the base, with the obstacle put in first. The
  // fingerprint depends on the order of adding.
  NavMeshGeometry withObstacleFirst;
  withObstacleFirst.AddBox({0, 0.5f, 0}, {1, 1, 1}, NavMeshSourceRole::Obstacle);
  withObstacleFirst.AddTriangles(quad, indices, NavMeshSourceRole::Walkable);
  NavMeshGeometry tallerObstacle;
  tallerObstacle.AddTriangles(quad, indices, NavMeshSourceRole::Walkable);
  // The box grows about its centre at 0.5, so its top goes from 1 to 1.005 and its bottom from 0
  // to -0.005.
  tallerObstacle.AddBox({0, 0.5f, 0}, {1, 1.01f, 1}, NavMeshSourceRole::Obstacle);
  // A case varies either the geometry or one setting, so a failure names the one input that the
  // fingerprint missed.
  struct Case {
    const char* what;
    NavMeshGeometry geometry;
    std::function<void(NavMeshBuildSettings&)> change;
  };
  const auto same = [](NavMeshBuildSettings&) {};
  const Case cases[] = {
      {"a vertex moved", geometryOf(moved, NavMeshSourceRole::Walkable), same},
      {"the ground made an obstacle", geometryOf(quad, NavMeshSourceRole::Obstacle), same},
      {"the same shapes added in another order", withObstacleFirst, same},
      {"an obstacle a centimetre taller", tallerObstacle, same},
      {"agent radius", base, [](NavMeshBuildSettings& s) { s.agentRadius = 0.6f; }},
      {"agent height", base, [](NavMeshBuildSettings& s) { s.agentHeight = 1.8f; }},
      {"max slope", base, [](NavMeshBuildSettings& s) { s.maxSlope = 40.0f; }},
      {"step height", base, [](NavMeshBuildSettings& s) { s.stepHeight = 0.3f; }},
      {"cell size", base, [](NavMeshBuildSettings& s) { s.cellSize = 0.25f; }},
      {"cell height", base, [](NavMeshBuildSettings& s) { s.cellHeight = 0.2f; }},
      {"min region area", base, [](NavMeshBuildSettings& s) { s.minRegionArea = 3.0f; }},
  };
  // Starting with the base's number makes one insert check two things: a case must differ from the
  // base and from the cases before it.
  std::set<uint64_t> seen{reference};
  for (const Case& c : cases) {
    // Made anew per case, otherwise the changes would pile up and hide a setting that has no
    // effect.
    NavMeshBuildSettings settings;
    c.change(settings);
    EXPECT_TRUE(seen.insert(NavMeshBuilder::Fingerprint(c.geometry, settings)).second) << c.what;
  }
  // A value out of range builds with its default, so it names the same build.
  LogCapture log;
  NavMeshBuildSettings broken;
  broken.cellSize = -1.0f;
  EXPECT_EQ(NavMeshBuilder::Fingerprint(base, broken), reference);
  EXPECT_EQ(log.Count(LogType::Warning), 0);  // the build that uses them is the one to warn
}

TEST(NavMeshDataBytesTest, AMeshMadeFromItsBytesAnswersAsTheBuiltOne) {
  const NavMeshGeometry geometry = WalledGround();
  const auto built = NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
  ASSERT_TRUE(built);
  ASSERT_FALSE(built->Bytes().empty());
  // Building again gives the very same bytes: a bake made once stands for every later build.
  const auto rebuilt = NavMeshBuilder::Build(geometry, NavMeshBuildSettings{});
  EXPECT_EQ(AsString(rebuilt->Bytes()), AsString(built->Bytes()));
  const auto loaded = NavMeshData::FromBytes(built->Bytes().data(), built->Bytes().size());
  ASSERT_TRUE(loaded);
  // Detour writes links into a tile's memory when the tile joins a mesh. Equal bytes here mean
  // that a loaded mesh could be written out again just like the built one.
  EXPECT_EQ(AsString(loaded->Bytes()), AsString(built->Bytes()));
  EXPECT_EQ(loaded->PolygonCount(), built->PolygonCount());
  ExpectSameAnswers(*built, *loaded);
}

// Each case damages one place in a copy of a good tile, then expects no mesh and a warning whose
// words tell which check refused it.
TEST(NavMeshDataBytesTest, BytesThatAreNotOneWholeTileGiveNoMesh) {
  const auto built = NavMeshBuilder::Build(WalledGround(), NavMeshBuildSettings{});
  ASSERT_TRUE(built);
  const std::vector<unsigned char>& good = built->Bytes();
  dtMeshHeader header;
  // Copied out because a byte buffer promises no alignment for the struct. The counts give the
  // section offsets below, and two of the cases use the header's values.
  std::memcpy(&header, good.data(), sizeof header);
  // Where the sections lie (Detour pads each to 4 bytes; these sizes already are).
  const size_t vertsAt = (sizeof(dtMeshHeader) + 3) & ~size_t{3};
  // A vertex is three floats, 12 bytes. The polygons follow the vertices, then the links, the
  // detail meshes, their vertices and triangles, and the tree.
  const size_t polysAt = vertsAt + 12 * static_cast<size_t>(header.vertCount);
  const size_t detailAt = polysAt + sizeof(dtPoly) * static_cast<size_t>(header.polyCount) +
                          sizeof(dtLink) * static_cast<size_t>(header.maxLinkCount);
  // A detail vertex takes 12 bytes; a detail triangle takes 4, for three corner indices and its
  // edge flags.
  const size_t bvTreeAt = detailAt + sizeof(dtPolyDetail) * static_cast<size_t>(header.detailMeshCount) +
                          12 * static_cast<size_t>(header.detailVertCount) +
                          4 * static_cast<size_t>(header.detailTriCount);
  // The tree case overwrites the first node, and without nodes that offset would not point at one.
  ASSERT_GT(header.bvNodeCount, 0);
  struct Case {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> spoil;
    const char* warning;
  };
  // The header starts with two four-byte integers, so byte 0 belongs to the magic and byte 4 to
  // the version. In areaAndtype the low six bits are the area and the top two the type, so 5 means
  // area 5 on an ordinary ground polygon.
  const Case cases[] = {
      {"nothing", [](std::vector<unsigned char>& b) { b.clear(); }, "too short"},
      {"half a header", [](std::vector<unsigned char>& b) { b.resize(sizeof(dtMeshHeader) / 2); }, "too short"},
      {"another magic", [](std::vector<unsigned char>& b) { b[0] ^= 0xff; }, "magic"},
      {"another version", [](std::vector<unsigned char>& b) { b[4] += 1; }, "version"},
      {"the last bytes cut off", [](std::vector<unsigned char>& b) { b.resize(b.size() - 8); }, "header asks for"},
      {"bytes added", [](std::vector<unsigned char>& b) { b.resize(b.size() + 4); }, "header asks for"},
      {"a polygon vertex past the vertices",
       [&](std::vector<unsigned char>& b) {
         // 32767 is far more than the number of vertices in this small mesh.
         const unsigned short bad = 0x7fff;
         std::memcpy(&b[polysAt + offsetof(dtPoly, verts)], &bad, sizeof bad);
       },
       "out of range"},
      // Shapes no build makes, which Detour's queries would follow out of the tile or into a null pointer.
      {"a polygon in another area", [&](std::vector<unsigned char>& b) { b[polysAt + offsetof(dtPoly, areaAndtype)] = 5; },
       "no build makes"},
      {"a polygon without detail triangles",
       [&](std::vector<unsigned char>& b) { b[detailAt + offsetof(dtPolyDetail, triCount)] = 0; }, "no build makes"},
      {"a vertex that is not a number",
       [&](std::vector<unsigned char>& b) {
         const float nan = std::numeric_limits<float>::quiet_NaN();
         // Four bytes into the vertices is the y of the first one.
         std::memcpy(&b[vertsAt + 4], &nan, sizeof nan);
       },
       "no build makes"},
      {"a tree node skipping past the end",
       [&](std::vector<unsigned char>& b) {
         // A negative index in a tree node tells how many nodes to skip when its box is missed.
         // From the root, a skip of bvNodeCount lands exactly on the end, which is normal; one
         // more goes past it.
         const int escape = -(header.bvNodeCount + 1);
         std::memcpy(&b[bvTreeAt + offsetof(dtBVNode, i)], &escape, sizeof escape);
       },
       "no build makes"},
      {"bounds without width",
       [&](std::vector<unsigned char>& b) {
         // Sets the upper x bound to the lower one, leaving the tile zero metres wide.
         std::memcpy(&b[offsetof(dtMeshHeader, bmax)], &header.bmin[0], sizeof(float));
       },
       "bounds"},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = good;
    c.spoil(bytes);
    // A capture per case, since several cases expect the same words and an earlier warning would
    // satisfy a later check.
    LogCapture log;
    EXPECT_FALSE(NavMeshData::FromBytes(bytes.data(), bytes.size())) << c.what;
    EXPECT_TRUE(log.Contains(LogType::Warning, c.warning)) << c.what;
  }
}

// Scenes built in code, with a content folder of their own for the baked files.
class NavMeshBakeServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the folder is created, as the bake folder lies inside the content folder.
    FileSystem::SetContentFolder(Path::Combine(FileSystem::DataFolder(), "content"));
    ASSERT_TRUE(FileSystem::CreateFolders(NavMeshBakeFile::Folder()));
  }
  // The content folder is set for the whole process, so it must not stay set for the tests that
  // follow. GoogleTest runs this even when an assertion in SetUp fails.
  void TearDown() override { FileSystem::SetContentFolder(""); }

  // The test scene: a ground with a wall, as sources.
  static void AddScene() {
    // Needs a running Engine to take the sources. The same calls in the same order give the same
    // fingerprint in another engine, which is how a bake made in one is found by the next.
    AddGround(30, 30);
    AddObstacle(0, 0, {2, 2, 16});
  }

  // Bakes what the running engine's sources would build, as the bake command does.
  static std::unique_ptr<NavMeshData> BakeSources(NavigationService& nav) {
    // The mesh is filed under the fingerprint of the sources it was built from, the key by which
    // the service looks it up.
    auto mesh = NavMeshBuilder::Build(nav.SourceGeometry(), nav.BuildSettings());
    // An EXPECT, because GoogleTest's ASSERT macros can't be used in a function that returns a
    // value. A null mesh stops the condition before it is dereferenced, and the callers check the
    // result.
    EXPECT_TRUE(mesh && NavMeshBakeFile::Write(NavMeshBakeFile::Folder(), nav.SourceFingerprint(), *mesh));
    return mesh;
  }
};

TEST_F(NavMeshBakeServiceTest, TheServiceLoadsTheBakeInsteadOfBuilding) {
  std::unique_ptr<NavMeshData> baked;
  {
    // This engine ends with the block, so the second one starts without a mesh and can get it just
    // from the file. The baked mesh is owned outside and outlives it.
    Engine bakeEngine;
    AddScene();
    baked = BakeSources(bakeEngine.GetService<NavigationService>());
  }
  ASSERT_TRUE(baked);
  Engine engine;
  AddScene();
  NavigationService& nav = engine.GetService<NavigationService>();
  // Opened before Mesh(), because the mesh is made at its first use and that is when the messages
  // come.
  LogCapture log;
  const NavMeshData* mesh = nav.Mesh();
  ASSERT_TRUE(mesh);
  // A load counts as a build too: the build count tells how often the mesh was made, the baked
  // count how many of those came from a file.
  EXPECT_EQ(nav.BuildCount(), 1);
  EXPECT_EQ(nav.BakedLoadCount(), 1);
  EXPECT_FALSE(log.ContainsText("built at run time"));
  EXPECT_EQ(AsString(mesh->Bytes()), AsString(baked->Bytes()));
  std::vector<Vector3> corners;
  EXPECT_EQ(NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, corners), NavMeshPathStatus::PathComplete);
  EXPECT_GT(corners.size(), 2u);
  // Another layout has no bake: it is built, and says so.
  AddObstacle(8, 8, {1, 1, 1});
  // The new obstacle changes the fingerprint, and this next use makes the mesh again.
  ASSERT_TRUE(nav.Mesh());
  EXPECT_EQ(nav.BuildCount(), 2);
  EXPECT_EQ(nav.BakedLoadCount(), 1);
  // Three boxes, the ground, the wall and the new obstacle, of 12 triangles each.
  EXPECT_TRUE(log.Contains(LogType::Log, "built at run time from 36 triangles"));
}

TEST_F(NavMeshBakeServiceTest, WhatIsInTheBakeIsWhatTheServiceUses) {
  // The tile of a much larger ground filed under this scene's fingerprint: answers beyond this scene's
  // ground can only come from the file.
  NavMeshGeometry wide;
  // Reaches 40 m from the centre, against 15 m for the scene's own ground.
  wide.AddBox({0, -0.1f, 0}, {80, 0.2f, 80}, NavMeshSourceRole::Walkable);
  const auto wideMesh = NavMeshBuilder::Build(wide, NavMeshBuildSettings{});
  ASSERT_TRUE(wideMesh);
  Engine engine;
  AddScene();
  NavigationService& nav = engine.GetService<NavigationService>();
  // Written before the first query, since after it the service would already have built a mesh
  // from the sources.
  ASSERT_TRUE(NavMeshBakeFile::Write(NavMeshBakeFile::Folder(), nav.SourceFingerprint(), *wideMesh));
  NavMeshHit hit;
  // The point is 15 m beyond the scene's ground on both axes, far outside the 0.5 m search if the
  // mesh had been built from the sources.
  EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 30}, 0.5f, hit));
  EXPECT_EQ(nav.BakedLoadCount(), 1);
}

TEST_F(NavMeshBakeServiceTest, AnUnfitBakeIsNamedInAWarningAndTheMeshIsBuilt) {
  std::unique_ptr<NavMeshData> reference;
  uint64_t fingerprint = 0;
  {
    Engine bakeEngine;
    AddScene();
    reference = BakeSources(bakeEngine.GetService<NavigationService>());
    // Kept outside the block because the file's path and the encoded cases need it after this
    // engine is gone.
    fingerprint = bakeEngine.GetService<NavigationService>().SourceFingerprint();
  }
  ASSERT_TRUE(reference);
  const std::string path = NavMeshBakeFile::PathFor(fingerprint);
  std::string good;
  // The cases change copies of this text, so damage from one doesn't carry into the next.
  ASSERT_TRUE(FileSystem::ReadText(path, good));
  struct Case {
    const char* what;
    std::function<std::string()> file;
    const char* reason;
  };
  // As long as the real tile, so the length agrees with the encoded header and the refusal comes
  // from reading the tile itself.
  std::vector<unsigned char> notATile(reference->Bytes().size(), 0x5a);
  // The damage moves inward, from the file's length and header to its contents. Encoding with
  // fingerprint + 1 gives a file sound in itself, so what fails is the match with the name it is
  // stored under.
  const Case cases[] = {
      {"empty", [] { return std::string(); }, "too short"},
      {"truncated", [&] { return good.substr(0, good.size() - 40); }, "bytes of mesh"},
      {"a byte flipped in the tile", [&] { std::string f = good; f[f.size() / 2] ^= 0x01; return f; }, "damaged"},
      {"another magic", [&] { std::string f = good; f[0] = 'X'; return f; }, "not a baked navigation mesh"},
      {"baked for another fingerprint", [&] { return NavMeshBakeFile::Encode(fingerprint + 1, reference->Bytes()); },
       "not for its name"},
      {"a sound header over bytes Detour refuses", [&] { return NavMeshBakeFile::Encode(fingerprint, notATile); },
       "Detour can't use"},
  };
  for (const Case& c : cases) {
    // Replaces the file at the same path before the engine starts, so the service finds this
    // case's bytes under the scene's fingerprint.
    ASSERT_TRUE(FileSystem::WriteTextAtomic(path, c.file())) << c.what;
    // A new engine per case starts its counts at zero and has no mesh left from the case before.
    Engine engine;
    AddScene();
    NavigationService& nav = engine.GetService<NavigationService>();
    LogCapture log;
    const NavMeshData* mesh = nav.Mesh();
    ASSERT_TRUE(mesh) << c.what;
    // A refused file doesn't count as a load.
    EXPECT_EQ(nav.BakedLoadCount(), 0) << c.what;
    EXPECT_TRUE(log.Contains(LogType::Warning, path)) << c.what;
    EXPECT_TRUE(log.Contains(LogType::Warning, c.reason)) << c.what;
    EXPECT_TRUE(log.Contains(LogType::Log, "built at run time")) << c.what;
    // The fallback build gives the same mesh that the sound bake would have given, so a bad file
    // costs time but changes no answers.
    EXPECT_EQ(AsString(mesh->Bytes()), AsString(reference->Bytes())) << c.what;
  }
}

}  // namespace
