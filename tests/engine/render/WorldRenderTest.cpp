// Meshes, lights, render settings and the camera as drawn, checked by pixel probes of headless frames.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Places primitives, lights and cameras in a scene, draws it headlessly and checks pixels at
// places where the expected colour can be worked out by hand. Make builds an object with a
// material of its own, and Centre draws a frame and reads its middle, where objects at the origin
// project. Several cases change one setting between two draws, so the difference can be put down
// to that setting. RenderSettings::Current() is shared state that the renderer reads while
// drawing, so it must be set before the frame is taken.
class WorldRenderTest : public RenderFixture {
 protected:
  // A primitive at the origin with its own material.
  MeshRenderer* Make(PrimitiveType type, ShaderKind shader, const Color& color) {
    // The primitive's material is replaced with a new one, so a later change of colour or blending
    // on one object cannot reach another.
    MeshRenderer* renderer = CreatePrimitive(type)->GetComponent<MeshRenderer>();
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
    return renderer;
  }

  // Each call draws a new frame and so picks up the changes made since the last one. Cases that
  // compare several pixels of one picture keep the result of Frame() instead.
  Color32 Centre() { return Frame()->GetPixel(c_width / 2, c_height / 2); }
};

TEST_F(WorldRenderTest, UnlitRedCubeIsRedAtItsProjectedCentreOnly) {
  AddCamera();
  Make(PrimitiveType::Cube, ShaderKind::Unlit, Color::Red());
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2, c_height / 2), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(2, 2), Color32(0, 0, 0, 255)));
}

TEST_F(WorldRenderTest, LitCubeIsBrighterFacingTheLightThanAwayFromIt) {
  AddCamera();
  RenderSettings::Current().ambientMode = AmbientMode::Flat;
  RenderSettings::Current().ambientSkyColor = Color(0.1f, 0.1f, 0.1f);
  Make(PrimitiveType::Cube, ShaderKind::Lit, Color::Red());
  SceneObject* sun = SceneObject::Create("Sun");
  Light* light = sun->AddComponent<Light>();
  light->SetColor(Color::White());
  sun->GetTransform().SetForward(Vector3(0, 0, 1));  // shining along +z: onto the face the camera sees
  const Color32 lit = Centre();
  // Light and ambient together bring red close to full, while a pure red surface reflects no green
  // from a white light.
  EXPECT_GT(lit.r, 240);
  EXPECT_LT(lit.g, 10);
  sun->GetTransform().SetForward(Vector3(0, 0, -1));  // from behind: only the ambient light remains
  // Ambient 0.1 * 255 is 25.5, about 26, and only in red because the material has no green or
  // blue.
  EXPECT_TRUE(ColorNear(Centre(), Color32(26, 0, 0, 255), 3));
  // The light is turned back towards the visible face, so only its disabled state can explain the
  // dark result.
  light->SetEnabled(false);
  sun->GetTransform().SetForward(Vector3(0, 0, 1));
  EXPECT_TRUE(ColorNear(Centre(), Color32(26, 0, 0, 255), 3));
}

TEST_F(WorldRenderTest, AmbientModesLightSurfacesByWhichWayTheyFace) {
  AddCamera(Vector3(0, 0, -3));
  RenderSettings& settings = RenderSettings::Current();
  settings.ambientSkyColor = Color(1, 0, 0);
  settings.ambientEquatorColor = Color(0, 1, 0);
  settings.ambientGroundColor = Color(0, 0, 1);
  Make(PrimitiveType::Sphere, ShaderKind::Lit, Color::White())->GetTransform().SetLocalScale(Vector3(2, 2, 2));
  settings.ambientMode = AmbientMode::Flat;
  // Flat mode uses the sky colour in every direction; the green and blue set above must not show.
  EXPECT_TRUE(ColorNear(Centre(), Color32(255, 0, 0, 255)));
  settings.ambientMode = AmbientMode::Trilight;
  const auto frame = Frame();
  // The sphere's nearest point faces the camera horizontally, so it takes the equator colour. The
  // wider tolerance allows for a normal that is not exactly level.
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2, c_height / 2), Color32(0, 255, 0, 255), 12));  // faces sideways
  // Towards the top the normals tilt up and mix in the sky's red; towards the bottom they tilt
  // down and mix in the ground's blue. The mix is not exact, so the checks only compare the two
  // channels.
  const Color32 top = frame->GetPixel(c_width / 2, c_height / 2 + 26);
  const Color32 bottom = frame->GetPixel(c_width / 2, c_height / 2 - 26);
  EXPECT_GT(top.r, top.b);
  EXPECT_GT(bottom.b, bottom.r);
}

TEST_F(WorldRenderTest, SkyboxAmbientFollowsTheSkyTimesItsIntensity) {
  // No camera or frame is needed, since Ambient() works the colours out from the settings alone.
  RenderSettings& settings = RenderSettings::Current();
  settings.ambientMode = AmbientMode::Skybox;
  settings.skybox = RenderSettings::MakeGradientSkybox(Color(0.8f, 0.4f, 0.2f), Color(0.2f, 0.2f, 0.2f),
                                                        Color(0, 0, 0));
  settings.ambientIntensity = 2.0f;
  const AmbientColors ambient = settings.Ambient();
  // With an intensity of 2 the 0.8 of the sky becomes 0.8 * 0.5 * 2 = 0.8 again, so the result
  // equals the gradient's own colour.
  EXPECT_TRUE(Color::Approximately(ambient.sky, Color(0.8f, 0.4f, 0.2f, 1.0f)));  // half the colour, twice
  settings.skybox = nullptr;
  settings.ambientSkyColor = Color(0.3f, 0.3f, 0.3f);
  // With no skybox to read, Skybox mode falls back to ambientSkyColor.
  EXPECT_TRUE(Color::Approximately(settings.Ambient().sky, Color(0.3f, 0.3f, 0.3f, 1.0f)));
  settings.ambientMode = AmbientMode::Trilight;  // the intensity applies to the sky's light only
  EXPECT_TRUE(Color::Approximately(settings.Ambient().sky, Color(0.3f, 0.3f, 0.3f, 1.0f)));
}

struct FogCase {
  const char* name;
  bool on;
  FogMode mode;
  float expectedVisibility;  // of a surface 10 units away
};

class FogTest : public WorldRenderTest, public ::testing::WithParamInterface<FogCase> {};

TEST_P(FogTest, FogBlendsTowardsItsColourWithDistance) {
  const FogCase& c = GetParam();
  // The camera stands at z = -10 and the quad at 0, which gives the 10-unit distance the expected
  // visibilities are worked out for.
  AddCamera(Vector3(0, 0, -10));
  // Enlarged to 20 x 20 so that the quad covers the centre of the view from that distance.
  Make(PrimitiveType::Quad, ShaderKind::Unlit, Color::White())->GetTransform().SetLocalScale(Vector3(20, 20, 1));
  RenderSettings& settings = RenderSettings::Current();
  settings.fog = c.on;
  settings.fogMode = c.mode;
  settings.fogColor = Color::Black();
  settings.fogStartDistance = 5.0f;
  settings.fogEndDistance = 15.0f;
  settings.fogDensity = 0.1f;
  // Linear fog gives (15 - 10) / (15 - 5) = 0.5. Both exponential modes give e^-1, about 0.36788,
  // because density times distance is 0.1 * 10 = 1 and squaring 1 changes nothing.
  EXPECT_NEAR(settings.FogVisibility(10.0f), c.expectedVisibility, 1e-3f);
  // White fading into black fog leaves visibility * 255 in each channel, so 0.5 gives 128 and
  // 0.36788 gives 94.
  const int expected = static_cast<int>(c.expectedVisibility * 255.0f + 0.5f);
  EXPECT_NEAR(Centre().r, expected, 3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Modes, FogTest,
                         ::testing::Values(FogCase{"off", false, FogMode::Linear, 1.0f},
                                           FogCase{"linear", true, FogMode::Linear, 0.5f},
                                           FogCase{"exponential", true, FogMode::Exponential, 0.36788f},
                                           FogCase{"exponential squared", true, FogMode::ExponentialSquared,
                                                   0.36788f}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest does not accept spaces in parameter names.
                           for (char& ch : name) ch = ch == ' ' ? '_' : ch;
                           return name;
                         });

TEST_F(WorldRenderTest, CameraBackgroundComesFromTheSkyboxOrTheCameraColour) {
  Camera* camera = AddCamera(Vector3(0, 0, -5), Vector3::Zero(), Color::Blue());
  camera->SetClearFlags(CameraClearFlags::Skybox);
  RenderSettings& settings = RenderSettings::Current();
  settings.skybox = RenderSettings::MakeGradientSkybox(Color::Red(), Color::Green(), Color::Blue());
  const auto frame = Frame();
  // The gradient runs from red above through green at the horizon, so the top row has more red
  // than the middle.
  EXPECT_GT(frame->GetPixel(c_width / 2, c_height - 2).r, frame->GetPixel(c_width / 2, c_height / 2).r);
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2, c_height / 2), Color32(0, 255, 0, 255), 12));  // the horizon
  // A skybox material that is not a sky shader fills the background with its colour.
  settings.skybox = std::make_shared<Material>(ShaderKind::Unlit);
  settings.skybox->SetColor(Color::Red());
  EXPECT_TRUE(ColorNear(Centre(), Color32(255, 0, 0, 255)));
  // The clear flags still ask for a skybox; without one the camera's own blue fills the
  // background.
  settings.skybox = nullptr;
  EXPECT_TRUE(ColorNear(Centre(), Color32(0, 0, 255, 255)));
}

TEST_F(WorldRenderTest, NoCameraDrawsNoWorld) {
  Make(PrimitiveType::Cube, ShaderKind::Unlit, Color::Red());
  EXPECT_TRUE(ColorNear(Centre(), Color32(0, 0, 0, 255)));
  EXPECT_EQ(renderer->LastStats().cameras, 0);
}

TEST_F(WorldRenderTest, CullingMaskLeavesOutLayersTheCameraDoesNotDraw) {
  Camera* camera = AddCamera();
  MeshRenderer* cube = Make(PrimitiveType::Cube, ShaderKind::Unlit, Color::Red());
  cube->GetSceneObject().SetLayer(8);
  // A layer is drawn when its bit is set in the mask. This mask has every bit but 8; the one below
  // has bit 8 alone.
  camera->SetCullingMask(~(1u << 8));
  EXPECT_TRUE(ColorNear(Centre(), Color32(0, 0, 0, 255)));
  camera->SetCullingMask(1u << 8);
  EXPECT_TRUE(ColorNear(Centre(), Color32(255, 0, 0, 255)));
}

TEST_F(WorldRenderTest, DeeperCameraDrawsOverTheOtherAfterClearingDepthOnly) {
  // The first camera draws only layer 0, where the big cube stays, and the overlay only layer 5,
  // so neither cube is drawn twice.
  AddCamera()->SetCullingMask(1u << 0);
  // The blue must not appear, because clearing depth only leaves the colour already drawn in
  // place.
  Camera* overlay = AddCamera(Vector3(0, 0, -5), Vector3::Zero(), Color::Blue());
  overlay->SetDepth(1.0f);
  overlay->SetClearFlags(CameraClearFlags::DepthOnly);
  overlay->SetCullingMask(1u << 5);
  Make(PrimitiveType::Cube, ShaderKind::Unlit, Color::Red())->GetTransform().SetLocalScale(Vector3(3, 3, 3));
  MeshRenderer* marker = Make(PrimitiveType::Cube, ShaderKind::Unlit, Color::Green());
  marker->GetSceneObject().SetLayer(5);
  // The big cube reaches from z = -1.5 to 1.5 and would hide the marker if the first camera's
  // depth values were kept.
  marker->GetTransform().SetPosition(Vector3(0, 0, 3));  // behind the big cube, yet drawn by the later camera
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2, c_height / 2), Color32(0, 255, 0, 255)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2 + 20, c_height / 2), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(2, 2), Color32(0, 0, 0, 255)));  // the first camera's background stays
  EXPECT_EQ(renderer->LastStats().cameras, 2);
}

TEST_F(WorldRenderTest, ViewOverrideMovesTheImageUntilReset) {
  Camera* camera = AddCamera();
  Make(PrimitiveType::Cube, ShaderKind::Unlit, Color::Red());
  // A shake that shifts the view two units sideways: the cube leaves the centre.
  camera->SetWorldToCameraMatrix(Matrix4x4::Translate(Vector3(2, 0, 0)) * camera->WorldToCameraMatrix());
  EXPECT_TRUE(ColorNear(Centre(), Color32(0, 0, 0, 255)));
  camera->ResetWorldToCameraMatrix();
  EXPECT_TRUE(ColorNear(Centre(), Color32(255, 0, 0, 255)));
}

TEST_F(WorldRenderTest, TransparentMaterialBlendsOverWhatIsBehind) {
  AddCamera();
  Make(PrimitiveType::Quad, ShaderKind::Unlit, Color::Red())->GetTransform().SetPosition(Vector3(0, 0, 1));
  MeshRenderer* glass = Make(PrimitiveType::Quad, ShaderKind::Unlit, Color(0, 0, 1, 0.5f));
  // This is the material Make created for the glass, so the red quad stays opaque. Half blue over
  // red gives about (128, 0, 128).
  glass->SharedMaterial()->SetBlend(BlendMode::Transparent);
  EXPECT_TRUE(ColorNear(Centre(), Color32(128, 0, 128, 255), 3));
}

TEST_F(WorldRenderTest, BackFacesAreNotDrawnButMirroredObjectsStillShow) {
  AddCamera();
  MeshRenderer* quad = Make(PrimitiveType::Quad, ShaderKind::Unlit, Color::Red());
  quad->GetTransform().SetEulerAngles(Vector3(0, 180, 0));  // facing away from the camera
  EXPECT_TRUE(ColorNear(Centre(), Color32(0, 0, 0, 255)));
  quad->GetTransform().SetEulerAngles(Vector3::Zero());
  // A negative scale reverses the winding of the triangles, so the cull test has to allow for it
  // or the visible side would be dropped.
  quad->GetTransform().SetLocalScale(Vector3(-1, 1, 1));  // mirrored, still facing the camera
  EXPECT_TRUE(ColorNear(Centre(), Color32(255, 0, 0, 255)));
}

TEST_F(WorldRenderTest, ScreenshotIsWrittenAsPngAndReadsBack) {
  AddCamera();
  Make(PrimitiveType::Cube, ShaderKind::Unlit, Color::Red());
  // Steps the engine directly, since the picture is taken from the renderer and not from Frame().
  // The step must come first so that the screenshot has a drawn frame to save.
  engine.Step();
  const std::string path = ::testing::TempDir() + "render_screenshot.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path));
  const std::shared_ptr<Texture> read = Texture::Load(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Width(), c_width);
  EXPECT_EQ(read->Height(), c_height);
  EXPECT_TRUE(ColorNear(read->GetPixel(c_width / 2, c_height / 2), Color32(255, 0, 0, 255)));
  // The row near the top and the centre both match after the round trip through the file.
  EXPECT_TRUE(ColorNear(read->GetPixel(1, c_height - 2), Color32(0, 0, 0, 255)));
}

TEST_F(WorldRenderTest, ResizedScreenResizesTheFrame) {
  AddCamera();
  // The size changes before the frame is drawn, so the renderer has to adapt its target to 40 x 30
  // within that draw.
  Screen::SetSize(40, 30);
  const auto frame = Frame();
  EXPECT_EQ(frame->Width(), 40);
  EXPECT_EQ(frame->Height(), 30);
}

}  // namespace
}  // namespace engine::test
