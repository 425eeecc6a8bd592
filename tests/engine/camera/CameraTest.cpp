// The rendering camera: projection round trips between world, viewport and screen points, rays from the
// near plane, the view matrix and its override, the main camera, and refused lens values.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"

using namespace engine;

namespace {

// Checks the camera's conversions by running them forward and back and comparing them with values
// worked out from its transform. The CameraTest fixture runs its tests once in perspective and
// once in orthographic mode, while the plain tests build their own Engine and cover the view
// matrix, the choice of main camera and the lens setters. Each test creates the Engine before any
// scene object. Screen size feeds both the pixel conversions and the projection's aspect, so the
// tests that depend on it set it themselves.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The bool parameter is true for orthographic and false for perspective.
class CameraTest : public ::testing::TestWithParam<bool> {
 protected:
  CameraTest() {
    Screen::SetSize(1080, 1920);
    camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(GetParam());
    camera->SetOrthographicSize(8.0f);
    // Off the origin and turned about three axes, so a swapped axis or a missing translation can't
    // go unnoticed.
    camera->GetTransform().SetPositionAndRotation({3, 12, -9}, Quaternion::Euler(40, 20, 5));
  }
  // A member, so it is already constructed when the fixture's constructor body creates the camera.
  Engine engine;
  Camera* camera = nullptr;
};

TEST_P(CameraTest, WorldViewportAndScreenPointsRoundTrip) {
  const Transform& t = camera->GetTransform();
  for (const Vector3& world : {Vector3(0, 0, 0), Vector3(5, -2, 7), Vector3(-4, 3, 1)}) {
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    // The depth is the distance along the camera's forward axis.
    EXPECT_NEAR(viewport.z, Vector3::Dot(world - t.Position(), t.Forward()), 1e-3f);
    ExpectNear(camera->ViewportToWorldPoint(viewport), world);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // Viewport x and y are fractions of the screen: 0.5 across 1080 pixels is pixel 540. The
    // tolerance is wider here because the unit is pixels.
    EXPECT_NEAR(screen.x, viewport.x * 1080.0f, 1e-2f);
    EXPECT_NEAR(screen.y, viewport.y * 1920.0f, 1e-2f);
    ExpectNear(camera->ScreenToWorldPoint(screen), world);
  }
  // The screen's centre lies straight ahead.
  ExpectNear(camera->ScreenToWorldPoint({540, 960, 10}), t.Position() + t.Forward() * 10.0f);
  // A point behind the camera has a negative depth.
  EXPECT_LT(camera->WorldToViewportPoint(t.Position() - t.Forward() * 3.0f).z, 0.0f);
}

TEST_P(CameraTest, ScreenRaysStartOnTheNearPlaneAndPassThroughTheirPoints) {
  const Transform& t = camera->GetTransform();
  for (const Vector2& pixel : {Vector2(540, 960), Vector2(10, 1900), Vector2(1000, 35)}) {
    const Ray ray = camera->ScreenPointToRay(pixel);
    EXPECT_NEAR(Vector3::Dot(ray.origin - t.Position(), t.Forward()), camera->NearClipPlane(), 1e-4f);
    ExpectNear(camera->WorldToScreenPoint(ray.origin), {pixel.x, pixel.y, camera->NearClipPlane()}, 1e-2f);
    // 25 is a depth along the forward axis, not a length along the ray. Off-centre perspective
    // rays travel further to reach it, so the next check measures the distance from the ray's
    // origin.
    const Vector3 deep = camera->ScreenToWorldPoint({pixel.x, pixel.y, 25.0f});
    // Holds only if the ray points through the pixel and GetPoint advances by true distance, so it
    // covers direction and scale together.
    EXPECT_NEAR(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, deep)), deep), 0.0f, 1e-3f);
  }
  if (GetParam()) {  // orthographic rays are parallel to the view
    // Pixel (0, 0) is a corner, where a perspective ray would lean clearly away from forward.
    ExpectNear(camera->ScreenPointToRay({0, 0}).direction, t.Forward(), 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, CameraTest, ::testing::Values(false, true));

TEST(CameraMatrixTest, ViewIsWorldToLocalWithZFlippedAndAnOverrideStaysUntilReset) {
  Engine engine;
  Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  Transform& t = camera->GetTransform();
  t.SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(10, 30, 0));
  // Multiplied on the left, the flip acts after the world-to-local step and negates the camera's
  // own z, not the world's.
  const Matrix4x4 flip = Matrix4x4::Scale({1, 1, -1});
  EXPECT_TRUE(Matrix4x4::Approximately(camera->WorldToCameraMatrix(), flip * t.WorldToLocalMatrix()));
  // A point ahead of the camera lies at negative z in view space (OpenGL style).
  EXPECT_LT(camera->WorldToCameraMatrix().MultiplyPoint3x4(t.Position() + t.Forward()).z, 0.0f);

  // The aspect becomes 800 / 400 = 2, the second argument below. Resizing after the camera exists
  // shows that the projection uses the current screen size.
  Screen::SetSize(800, 400);
  EXPECT_TRUE(Matrix4x4::Approximately(camera->ProjectionMatrix(),
                                       Matrix4x4::Perspective(60.0f, 2.0f, camera->NearClipPlane(), camera->FarClipPlane())));

  // The shift is applied after the view matrix, so it moves the picture 0.5 along the camera's x
  // axis.
  const Matrix4x4 shaken = Matrix4x4::Translate({0.5f, 0, 0}) * camera->WorldToCameraMatrix();
  camera->SetWorldToCameraMatrix(shaken);
  // Moves the camera under the override; the matrix must stay as set through the three frames.
  t.SetPosition({40, 0, 0});
  engine.RunFrames(3);
  EXPECT_TRUE(camera->HasWorldToCameraOverride());
  EXPECT_EQ(camera->WorldToCameraMatrix(), shaken);
  const Vector3 viewport = camera->WorldToViewportPoint({1, 2, 8});
  ExpectNear(camera->ViewportToWorldPoint(viewport), {1, 2, 8});  // conversions use the override
  camera->ResetWorldToCameraMatrix();
  // Compares with the transform's present pose at (40, 0, 0), so a matrix remembered from before
  // the override would fail.
  EXPECT_TRUE(Matrix4x4::Approximately(camera->WorldToCameraMatrix(), flip * t.WorldToLocalMatrix()));
}

TEST(CameraMainTest, TheFirstEnabledMarkedCameraOnAnActiveObject) {
  Engine engine;
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* unmarked = SceneObject::Create("a")->AddComponent<Camera>();
  Camera* first = SceneObject::Create("b")->AddComponent<Camera>();
  Camera* second = SceneObject::Create("c")->AddComponent<Camera>();
  first->SetMainCamera(true);
  second->SetMainCamera(true);
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  first->SetEnabled(true);  // creation order, not enable order
  EXPECT_EQ(Camera::Main(), first);
  first->GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), second);
  Object::DestroyImmediate(&second->GetSceneObject());
  // The first camera sits on an inactive object, the second is destroyed and the third was never
  // marked, so nothing qualifies.
  EXPECT_EQ(Camera::Main(), nullptr);
  unmarked->SetDepth(5.0f);
  first->GetSceneObject().SetActive(true);
  // Ordered by depth: unmarked was created earliest, yet its depth of 5 puts it after first.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{first, unmarked}));
}

TEST(CameraLensTest, OutOfRangeValuesAreClampedOrRefusedWithAWarning) {
  Engine engine;
  LogCapture log;
  Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->SetFieldOfView(250.0f);
  EXPECT_EQ(camera->FieldOfView(), 179.0f);
  // Zero is refused rather than clamped, so the 179 from the call above stays. The near plane and
  // orthographic size likewise keep their defaults of 0.3 and 5.
  camera->SetFieldOfView(0.0f);
  camera->SetNearClipPlane(-1.0f);
  camera->SetOrthographicSize(NAN);
  EXPECT_EQ(camera->FieldOfView(), 179.0f);
  EXPECT_EQ(camera->NearClipPlane(), 0.3f);
  EXPECT_EQ(camera->OrthographicSize(), 5.0f);
  // One warning for the clamped value and one for each of the three refused.
  EXPECT_EQ(log.Count(LogType::Warning), 4);
}

}  // namespace
