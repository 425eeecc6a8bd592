// Per-renderer material copies and the built-in meshes' shape and winding.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/render/BuiltinMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine::test {
namespace {

// Both renderers start on one Material. The test then follows which pointer each one holds as
// GetMaterial and SetMaterial swap in private copies.
TEST(MaterialTest, TintingOneRendererCopiesItsMaterialAndLeavesTheSharedOneAlone) {
  Engine engine;
  auto shared = std::make_shared<Material>(ShaderKind::Lit, "Body");
  shared->SetColor(Color::Green());
  MeshRenderer* a = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
  MeshRenderer* b = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // GetMaterial puts a private copy into the renderer before returning it, so SharedMaterial on a
  // now yields the red copy while b still points at the green original.
  a->GetMaterial()->SetColor(Color::Red());
  EXPECT_EQ(a->SharedMaterial()->GetColor(), Color::Red());
  EXPECT_EQ(b->SharedMaterial()->GetColor(), Color::Green());
  EXPECT_EQ(shared->GetColor(), Color::Green());
  EXPECT_EQ(a->SharedMaterial()->Name(), "Body (Instance)");
  // The copy is taken once: later calls return the same material.
  EXPECT_EQ(a->GetMaterial(), a->GetMaterial());

  // A tint as looks apply it: a new copy of the renderer's material with its colour set.
  auto tinted = Material::CopyOf(*b->GetMaterial());
  tinted->SetColor(Color(0.4f, 0.4f, 0.4f, 1));
  // A material given through SetMaterial counts as the renderer's own, so the next GetMaterial
  // returns this same pointer instead of copying again.
  b->SetMaterial(tinted);
  EXPECT_EQ(b->GetMaterial(), tinted);
  // Assigning a shared material again means the next tint copies again.
  b->SetSharedMaterial(shared);
  // SetSharedMaterial dropped the private copy, so this call must produce a new one. Returning the
  // shared pointer would let a tint reach a as well as b.
  EXPECT_NE(b->GetMaterial(), shared);
}

TEST(MaterialTest, RendererWithoutMaterialDrawsWithTheDefaultAndCopiesItOnDemand) {
  Engine engine;
  MeshRenderer* r = CreatePrimitive(PrimitiveType::Sphere)->GetComponent<MeshRenderer>();
  EXPECT_EQ(r->SharedMaterial(), Material::Default());
  // With nothing assigned, the copy is made from Material::Default(). Writing to the default
  // itself would recolour other renderers that have no material.
  r->GetMaterial()->SetColor(Color::Blue());
  EXPECT_EQ(Material::Default()->GetColor(), Color::White());
}

TEST(MaterialTest, NamedPropertiesIncludeTheMainColour) {
  Material m;
  m.SetColor("_Color", Color::Red());
  // The name "_Color" and the unnamed colour are one value, so either accessor sees what the other
  // wrote. A name that was not set reports false, and GetFloat returns the caller's fallback.
  EXPECT_EQ(m.GetColor(), Color::Red());
  EXPECT_TRUE(m.HasColor("_Color"));
  EXPECT_FALSE(m.HasColor("_Tint"));
  EXPECT_EQ(m.GetFloat("_Glossiness", 0.5f), 0.5f);
}

class BuiltinMeshTest : public ::testing::TestWithParam<PrimitiveType> {};

// Every triangle must face outwards (clockwise seen from outside), or back-face culling hides it.
TEST_P(BuiltinMeshTest, TrianglesFaceOutwardsAndNormalsAreUnitLength) {
  const std::shared_ptr<const Mesh> mesh = BuiltinMeshes::Get(GetParam());
  ASSERT_GT(mesh->TriangleCount(), 0);
  ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
  const auto& v = mesh->Vertices();
  const auto& t = mesh->Triangles();
  for (size_t i = 0; i < t.size(); i += 3) {
    // For corners (0,0,0), (0,1,0), (1,0,0) the edges are (0,1,0) and (1,0,0), and their cross
    // product is (0,0,-1): the side from which the corners run clockwise.
    const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    // The three vertex normals are summed because on curved meshes a single one leans away from
    // the face. Only the sign of the dot product matters, so the sum is not normalised. A triangle
    // with no area gives 0 and fails too.
    const Vector3 normal = mesh->Normals()[t[i]] + mesh->Normals()[t[i + 1]] + mesh->Normals()[t[i + 2]];
    ASSERT_GT(Vector3::Dot(face, normal), 0.0f) << mesh->Name() << " triangle " << i / 3;
  }
  for (const Vector3& n : mesh->Normals()) ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
}

TEST_P(BuiltinMeshTest, SizeMatchesTheEnginesPrimitives) {
  const std::shared_ptr<const Mesh> mesh = BuiltinMeshes::Get(GetParam());
  Vector3 expected;
  // These are full extents, not half extents: a capsule 2 high, centred on the origin, spans y
  // from -1 to 1. Plane and Quad are flat, so one axis is exactly 0.
  switch (GetParam()) {
    case PrimitiveType::Cube: expected = {1, 1, 1}; break;
    case PrimitiveType::Sphere: expected = {1, 1, 1}; break;
    case PrimitiveType::Capsule: expected = {1, 2, 1}; break;
    case PrimitiveType::Cylinder: expected = {1, 2, 1}; break;
    case PrimitiveType::Plane: expected = {10, 0, 10}; break;
    case PrimitiveType::Quad: expected = {1, 1, 0}; break;
  }
  EXPECT_TRUE(Vector3::Approximately(mesh->GetBounds().Size(), expected, 1e-3f)) << mesh->GetBounds().Size().ToString();
  EXPECT_TRUE(Vector3::Approximately(mesh->GetBounds().center, Vector3::Zero(), 1e-3f));
}

// A new PrimitiveType needs an entry here and a case in the size switch. The lambda's result
// becomes part of the test name, so it has to be unique and made of characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(All, BuiltinMeshTest,
                         ::testing::Values(PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                           PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad),
                         [](const auto& info) { return std::string(BuiltinMeshes::Name(info.param)); });

TEST(MeshTest, OutOfRangeIndicesAreRefusedAndTheMeshKept) {
  LogCapture log;
  Mesh mesh("Tri");
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
  // Index 3 is one past the last of three vertices, and the next call's two indices do not form a
  // whole triangle. Each refusal logs one error and leaves the first triangle in place.
  EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
  EXPECT_FALSE(mesh.SetTriangles({0, 1}));
  EXPECT_EQ(mesh.TriangleCount(), 1);
  EXPECT_EQ(log.Count(LogType::Error), 2);
  mesh.RecalculateNormals();
  EXPECT_TRUE(Vector3::Approximately(mesh.Normals()[0], Vector3(0, 0, -1)));
}

TEST(MeshRendererTest, WorldBoundsFollowTheTransform) {
  Engine engine;
  SceneObject* cube = CreatePrimitive(PrimitiveType::Cube);
  cube->GetTransform().SetPosition(Vector3(3, 0, 0));
  cube->GetTransform().SetLocalScale(Vector3(2, 1, 1));
  // Scaling gives a 2 x 1 x 1 box, and the quarter turn about y swaps its x and z extents to 1 x 1
  // x 2. The centre stays at the object's position.
  cube->GetTransform().SetEulerAngles(Vector3(0, 90, 0));  // the long side now lies along z
  const Bounds b = cube->GetComponent<MeshRenderer>()->WorldBounds();
  EXPECT_TRUE(Vector3::Approximately(b.center, Vector3(3, 0, 0), 1e-4f));
  EXPECT_TRUE(Vector3::Approximately(b.Size(), Vector3(1, 1, 2), 1e-4f));
}

}  // namespace
}  // namespace engine::test
