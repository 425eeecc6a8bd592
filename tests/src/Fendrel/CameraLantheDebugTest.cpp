// The camera tuning hook: what it captures when it wakes, that it imposes its fields every frame (the
// lens held at its widest with one warning), Reset, and a hook without a camera.
#include <gtest/gtest.h>

#include <cmath>

#include "Fendrel/CameraLantheDebug.h"
#include "Fendrel/RegisterTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

using Fendrel::CameraLantheDebug;

// The constructor sets the pose and the lens before it adds the hook, since the hook captures them
// as it wakes. Adding the hook earlier would make it capture other values and break the
// expectations below.
class CameraLantheDebugTest : public ::testing::Test {
 protected:
  CameraLantheDebugTest() {
    object = engine::SceneObject::Create("Cam");
    object->GetTransform().SetPosition({1, 12, -20});
    object->GetTransform().SetEulerAngles({20, -30, 0});
    camera = object->AddComponent<engine::VirtualCamera>();
    // The fraction tells truncation from rounding: 60.9 must be captured as 60, not 61.
    camera->SetFieldOfView(60.9f);
    hook = object->AddComponent<CameraLantheDebug>();
  }
  engine::Engine engine;
  engine::SceneObject* object = nullptr;
  engine::VirtualCamera* camera = nullptr;
  CameraLantheDebug* hook = nullptr;
};

TEST_F(CameraLantheDebugTest, CapturesTheLensTruncatedAndTheAnglesAsTheEngineReportsThem) {
  EXPECT_EQ(hook->m_fov, 60);
  EXPECT_FLOAT_EQ(hook->m_posY, 12);
  EXPECT_NEAR(hook->m_rotX, 20, 1e-3);
  EXPECT_NEAR(hook->m_rotY, 330, 1e-3);  // beyond the tag's -90..90
  engine.Step();
  // The camera was given 60.9, so reading 60 after one step shows that the hook writes its
  // truncated field back to the lens.
  EXPECT_EQ(camera->Lens().fieldOfView, 60.0f);
}

TEST_F(CameraLantheDebugTest, ImposesItsFieldsEveryFrameAndResetBringsBackTheCapture) {
  hook->m_posX = 5;
  hook->m_rotY = 45;
  object->GetTransform().SetPosition({0, 0, 0});  // another mover, overridden
  engine.Step();
  EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 5);
  EXPECT_NEAR(object->GetTransform().EulerAngles().y, 45, 1e-3);
  // Reset puts the captured values back into the fields; the expectations look at the transform
  // after the next step, when the fields have been imposed again.
  hook->Reset();
  engine.Step();
  EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 1);
  EXPECT_FLOAT_EQ(object->GetTransform().Position().z, -20);
  EXPECT_NEAR(object->GetTransform().EulerAngles().y, 330, 1e-3);
}

TEST_F(CameraLantheDebugTest, AFieldOfViewBeyondTheLensIsShownAtItsWidestWithOneWarning) {
  hook->m_fov = 200;
  engine::LogCapture log;
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_EQ(camera->Lens().fieldOfView, 179.0f);
  // Only the value handed to the lens is limited. The field keeps 200, so the hook meets the
  // excess again on each of the ten steps and must still warn just once.
  EXPECT_EQ(hook->m_fov, 200);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(CameraLantheDebugTest, WithoutACameraItLogsOneErrorAndStaysInert) {
  // The capture starts before the component is added, so an error logged while the hook wakes is
  // counted too.
  engine::LogCapture log;
  engine::SceneObject* bare = engine::SceneObject::Create("Bare");
  CameraLantheDebug* lone = bare->AddComponent<CameraLantheDebug>();
  // If the inert hook still imposed its fields, this 9 would turn up as the object's x, which has
  // to stay 0.
  lone->m_posX = 9;
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_FLOAT_EQ(bare->GetTransform().Position().x, 0);
}

}  // namespace
