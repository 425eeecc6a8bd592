// The renderer's classes through the type registry: templates and code-made objects clone with their mesh
// and colour, a scene file's mesh, light and particles draw, and bad values read from files are repaired.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RenderFixture.h"
#include "support/ScratchContent.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonText.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/ObjectGraphReader.h"
#include "engine/data/Resources.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"

namespace engine::test {
namespace {

using qel_test_support::ScratchContent;

// Adds what file loading needs to the rendering fixture: registered types, so that names such as
// "engine.Light" resolve, and scratch content for the resource paths used by the tests.
class RenderTypesTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    RegisterCoreTypes();
    RegisterRenderTypes();
  }

  // Parses the text and builds its objects into the active scene. A failed ASSERT leaves only this
  // helper and not the calling test, so callers check the objects they look up before using them.
  void LoadScene(const std::string& text) {
    Json document;
    std::string error;
    ASSERT_TRUE(JsonText::Parse(text, document, &error)) << error;
    ObjectGraph graph;
    ASSERT_TRUE(ObjectGraphReader::Build(document, engine.ActiveScene(), nullptr, graph, error)) << error;
  }

  ScratchContent content;
};

TEST_F(RenderTypesTest, AClonedTemplateKeepsItsMeshesAndColours) {
  content.Write("Materials/Blue", R"({"kind": "asset", "type": "engine.Material",
      "fields": {"m_shader": 1, "m_color": {"r": 0, "g": 0, "b": 1, "a": 1}}})");
  // The three objects cover the three ways to colour a renderer: a tint without a material, a
  // material without a tint, and both together.
  content.Write("Templates/Piece", R"({"kind": "template", "objects": [
      {"id": 1, "name": "Piece", "components": [
        {"type": "engine.MeshRenderer", "fields": {"m_mesh": "Sphere", "m_color": {"r": 1, "g": 0, "b": 0, "a": 1}}}]},
      {"id": 2, "name": "Cap", "parent": 1, "components": [
        {"type": "engine.MeshRenderer", "fields": {"m_mesh": "Cube", "m_material": {"resource": "Materials/Blue"}}}]},
      {"id": 3, "name": "Ghost", "parent": 1, "components": [
        {"type": "engine.MeshRenderer", "fields": {"m_mesh": "Quad", "m_material": {"resource": "Materials/Blue"},
                                                   "m_color": {"r": 1, "g": 1, "b": 1, "a": 0.5}}}]}]})");
  SceneObject* piece = Resources::Load<SceneObject>("Templates/Piece");
  ASSERT_NE(piece, nullptr);
  const MaterialAsset* blue = Resources::Load<MaterialAsset>("Materials/Blue");
  ASSERT_NE(blue, nullptr);

  // The checks below run on the clone, not on the loaded template, so they cover both reading the
  // fields and copying them.
  SceneObject* clone = ObjectCloner::Instantiate(*piece);
  ASSERT_NE(clone, nullptr);
  const MeshRenderer* body = clone->GetComponent<MeshRenderer>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetMesh(), BuiltinMeshes::Get(PrimitiveType::Sphere));
  // No material is named, so the tint goes onto a copy of the default, which also explains the Lit
  // shader.
  EXPECT_EQ(body->SharedMaterial()->GetColor(), Color::Red());
  EXPECT_EQ(body->SharedMaterial()->Shader(), ShaderKind::Lit);
  EXPECT_EQ(Material::Default()->GetColor(), Color::White());  // tinting took a copy

  // Children are found by name under the clone's own transform, which shows that the hierarchy was
  // cloned along with the components.
  const MeshRenderer* cap = clone->GetTransform().Find("Cap")->GetSceneObject().GetComponent<MeshRenderer>();
  EXPECT_EQ(cap->GetMesh(), BuiltinMeshes::Get(PrimitiveType::Cube));
  EXPECT_EQ(cap->SharedMaterial(), blue->GetMaterial());  // an untinted asset is shared
  EXPECT_EQ(cap->SharedMaterial()->Shader(), ShaderKind::Unlit);

  const MeshRenderer* ghost = clone->GetTransform().Find("Ghost")->GetSceneObject().GetComponent<MeshRenderer>();
  EXPECT_EQ(ghost->GetMesh(), BuiltinMeshes::Get(PrimitiveType::Quad));
  EXPECT_NE(ghost->SharedMaterial(), blue->GetMaterial());
  // The tint multiplies the asset's colour: (0,0,1,1) times (1,1,1,0.5) is (0,0,1,0.5). Replacing
  // the colour would have given white at half alpha.
  EXPECT_EQ(ghost->SharedMaterial()->GetColor(), Color(0, 0, 1, 0.5f));
  EXPECT_EQ(ghost->SharedMaterial()->Shader(), ShaderKind::Unlit);
  // The asset must stay blue and opaque, because Cap shares this very material.
  EXPECT_EQ(blue->GetMaterial()->GetColor(), Color::Blue());
}

TEST_F(RenderTypesTest, AnObjectBuiltInCodeClonesWithItsMeshColourAndEnabledFlag) {
  SceneObject* original = CreatePrimitive(PrimitiveType::Capsule);
  // This local hides the fixture's member of the same name, which is the RenderSystem.
  MeshRenderer* renderer = original->GetComponent<MeshRenderer>();
  renderer->SetMainColor(Color::Green());
  renderer->SetSortingOrder(3);
  renderer->SetEnabled(false);
  EXPECT_EQ(renderer->MeshName(), "Capsule");

  // Cloning through a component returns the matching component on the copy, so the result can be
  // compared with the original field by field.
  const MeshRenderer* copy = Instantiate(*renderer);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetMesh(), BuiltinMeshes::Get(PrimitiveType::Capsule));
  EXPECT_EQ(copy->SharedMaterial()->GetColor(), Color::Green());
  EXPECT_EQ(copy->SortingOrder(), 3);
  // The enabled flag is checked too, as a disabled original must not start drawing once it is
  // cloned.
  EXPECT_FALSE(copy->Enabled());
  EXPECT_NE(copy->SharedMaterial(), renderer->SharedMaterial());  // each tinted renderer owns its copy
}

TEST_F(RenderTypesTest, ASceneFileWithAMeshALightAndParticlesDraws) {
  Camera* camera = AddCamera();
  // The ambient light is set low and flat so that the pixel test can tell a working sun from
  // ambient light alone: 0.1 x 255 is about 26, far below the 240 required.
  RenderSettings::Current().ambientMode = AmbientMode::Flat;
  RenderSettings::Current().ambientSkyColor = Color(0.1f, 0.1f, 0.1f);
  // The sun has no transform of its own, so it keeps the default orientation. Equal minimum and
  // maximum values fix the particles' lifetime, speed and colour, and zero speed keeps them in
  // place for the pixel probe.
  LoadScene(R"({"kind": "scene", "objects": [
      {"id": 1, "name": "Cube", "components": [
        {"type": "engine.MeshRenderer", "fields": {"m_mesh": "Cube", "m_color": {"r": 1, "g": 0, "b": 0, "a": 1}}}]},
      {"id": 2, "name": "Sun", "components": [
        {"type": "engine.Light", "fields": {"m_type": 0, "m_color": {"r": 1, "g": 1, "b": 1, "a": 1},
                                            "m_intensity": 1}}]},
      {"id": 3, "name": "Sparks", "transform": {"position": {"x": 0, "y": 1.5, "z": 0}}, "components": [
        {"type": "engine.ParticleSystem", "fields": {
          "m_main": {"looping": false, "startLifetime": {"min": 10, "max": 10}, "startSpeed": {"min": 0, "max": 0},
                     "startColor": {"r": 0, "g": 1, "b": 0, "a": 1}, "startColorMax": {"r": 0, "g": 1, "b": 0, "a": 1}},
          "m_emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 40}]},
          "m_shape": {"shape": 4}}}]}]})");

  const ParticleSystem* sparks = FindFirstObjectOfType<ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  EXPECT_FALSE(sparks->Main().looping);
  // The system was not played by hand. It starts by itself, and stepping this one frame fires the
  // burst at time 0, so the count is read only afterwards.
  const auto frame = Frame();
  EXPECT_EQ(sparks->ParticleCount(), 40);

  const Color32 cube = frame->GetPixel(c_width / 2, c_height / 2);
  EXPECT_GT(cube.r, 240);  // lit by the sun: the ambient light alone gives about 26
  EXPECT_LT(cube.g, 10);
  // Projecting the emitter's position finds the pixel to probe without hard-coding the camera's
  // field of view. At y = 1.5 it lies well above the cube, whose top is at 0.5, so no red should
  // show there.
  const Vector3 dot = camera->WorldToScreenPoint(Vector3(0, 1.5f, 0));
  const Color32 spark = frame->GetPixel(static_cast<int>(dot.x), static_cast<int>(dot.y));
  EXPECT_GT(spark.g, 200);
  EXPECT_LT(spark.r, 30);
  EXPECT_TRUE(ColorNear(frame->GetPixel(2, 2), Color32(0, 0, 0, 255)));
}

TEST_F(RenderTypesTest, OutOfRangeValuesFromFilesAreRepairedWithAWarning) {
  content.Write("Materials/Odd", R"({"kind": "asset", "type": "engine.Material", "fields": {"m_blend": 9}})");
  // The capture must exist before LoadScene, since the warnings are logged while the scene and the
  // material it refers to are being read.
  LogCapture log;
  LoadScene(R"({"kind": "scene", "objects": [
      {"id": 1, "name": "Odd", "components": [
        {"type": "engine.MeshRenderer", "fields": {"m_mesh": "Cub", "m_material": {"resource": "Materials/Odd"}}},
        {"type": "engine.Light", "fields": {"m_type": 9, "m_intensity": -2}},
        {"type": "engine.ParticleSystem", "fields": {
          "m_main": {"duration": -1, "maxParticles": -5, "simulationSpace": 7},
          "m_emission": {"bursts": [{"count": -3, "cycles": 0}]},
          "m_shape": {"angle": 200}}}]}]})");

  const MeshRenderer* renderer = FindFirstObjectOfType<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  SceneObject* odd = &renderer->GetSceneObject();
  // An unknown mesh name leaves the renderer without a mesh, but the component itself is still
  // created.
  EXPECT_EQ(renderer->GetMesh(), nullptr);
  EXPECT_EQ(renderer->MeshName(), "Cub");  // kept, so writing it back loses nothing
  // An enum number outside its range falls back to a fixed choice, here Opaque, as the light type
  // and simulation space do below.
  EXPECT_EQ(renderer->SharedMaterial()->Blend(), BlendMode::Opaque);
  const Light* light = odd->GetComponent<Light>();
  EXPECT_EQ(light->Type(), LightType::Directional);
  EXPECT_FLOAT_EQ(light->Intensity(), 0.0f);
  ParticleSystem* particles = odd->GetComponent<ParticleSystem>();
  // Only a positive duration is required, so the exact replacement value may change without
  // breaking this test.
  EXPECT_GT(particles->Main().duration, 0.0f);
  // Negative amounts are raised to the lowest allowed value, 0 for counts and intensity but 1 for
  // cycles. The angle is cut from 200 to its upper limit of 90.
  EXPECT_EQ(particles->Main().maxParticles, 0);
  EXPECT_EQ(particles->Main().simulationSpace, ParticleSimulationSpace::Local);
  EXPECT_EQ(particles->Emission().bursts.at(0).count, 0);
  EXPECT_EQ(particles->Emission().bursts.at(0).cycles, 1);
  EXPECT_FLOAT_EQ(particles->Shape().angle, 90.0f);
  // One warning per bad value: blend, mesh name, light type, intensity, duration, particle cap,
  // simulation space, burst count, burst cycles and angle. Adding a bad field to the JSON above
  // means raising this number.
  EXPECT_EQ(log.Count(LogType::Warning), 10);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Cub"));
  engine.RunFrames(3);  // and the repaired values run without trouble
  // The repaired cap of 0 lets no particle live, even with the system running.
  EXPECT_EQ(particles->ParticleCount(), 0);
}

}  // namespace
}  // namespace engine::test
