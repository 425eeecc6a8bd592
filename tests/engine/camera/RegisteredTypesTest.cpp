// The camera and animation components through the type registry: a clone carries their settings and
// remaps a follow target inside the copied hierarchy, and out-of-range values read from a file are
// repaired when the component wakes.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonReader.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/CoreTypes.h"

using namespace engine;

namespace {

// Sets up components in code, passes them through ObjectCloner, and reads the copies back through
// their public getters. One test fills the fields through setters and checks that the values and
// references arrive. The other writes bad values with JsonReader and checks what the copy makes of
// them as it wakes. Both rely on the fixture having registered the core, animation and camera
// types first.
class RegisteredTypesTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so these registrations run again in the same process
  // and must tolerate it.
  RegisteredTypesTest() {
    RegisterCoreTypes();
    RegisterAnimTypes();
    RegisterCameraTypes();
  }
  Engine engine;
};

TEST_F(RegisteredTypesTest, AClonedRigKeepsItsSettingsAndItsFollowTargetPointsIntoTheCopy) {
  SceneObject* rig = SceneObject::Create("Rig");
  Camera* camera = rig->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetCullingMask(0b101);
  camera->SetMainCamera(true);
  CameraBrain* brain = rig->AddComponent<CameraBrain>();
  // A custom style with its own curve makes the copy carry a nested struct, not just plain
  // numbers.
  CameraBlendRule rule{"intro", "main", {CameraBlendStyle::Custom, 1.5f, AnimationCurve::EaseInOut(0, 0, 1, 1)}};
  brain->SetCustomBlends({rule});
  Animator* animator = rig->AddComponent<Animator>();
  animator->AddParameter("Win", AnimatorParameterType::Trigger);

  SceneObject* shot = SceneObject::Create("Shot");
  shot->GetTransform().SetParent(&rig->GetTransform());
  SceneObject* target = SceneObject::Create("Target");
  // The target has to sit under the rig, since the test is about a reference whose object is
  // copied along with the camera that follows it.
  target->GetTransform().SetParent(&rig->GetTransform());
  VirtualCamera* virtualCamera = shot->AddComponent<VirtualCamera>();
  virtualCamera->SetPriority(-1);
  virtualCamera->SetFollowTarget(&target->GetTransform());
  virtualCamera->SetFollowOffset({0, 4, -6});
  virtualCamera->SetFieldOfView(35.0f);

  SceneObject* copy = ObjectCloner::Instantiate(*rig);
  ASSERT_NE(copy, nullptr);
  const Camera* copiedCamera = copy->GetComponent<Camera>();
  EXPECT_TRUE(copiedCamera->Orthographic());
  EXPECT_EQ(copiedCamera->CullingMask(), 0b101);
  EXPECT_TRUE(copiedCamera->IsMainCamera());
  // Stops the test if the list is empty, because the next line indexes its first element.
  ASSERT_EQ(copy->GetComponent<CameraBrain>()->CustomBlends().size(), 1u);
  const CameraBlendRule& copiedRule = copy->GetComponent<CameraBrain>()->CustomBlends()[0];
  EXPECT_EQ(copiedRule.to, "main");
  EXPECT_EQ(copiedRule.blend.style, CameraBlendStyle::Custom);
  EXPECT_EQ(copiedRule.blend.curve, rule.blend.curve);
  EXPECT_TRUE(copy->GetComponent<Animator>()->HasParameter("Win"));

  const VirtualCamera* copiedShot = copy->GetComponentInChildren<VirtualCamera>();
  ASSERT_NE(copiedShot, nullptr);
  EXPECT_EQ(copiedShot->Priority(), -1);
  EXPECT_EQ(copiedShot->Lens().fieldOfView, 35.0f);
  EXPECT_EQ(copiedShot->FollowOffset(), Vector3(0, 4, -6));
  ASSERT_NE(copiedShot->FollowTarget(), nullptr);
  // A plain copy of the pointer would still follow the original's target.
  EXPECT_NE(copiedShot->FollowTarget(), &target->GetTransform());
  // Being a direct child of the new root shows that the reference leads into this copy.
  EXPECT_EQ(copiedShot->FollowTarget()->Parent(), &copy->GetTransform());
}

TEST_F(RegisteredTypesTest, OutOfRangeLensValuesFromAFileAreRepairedOnWake) {
  SceneObject* original = SceneObject::Create("Cam");
  Camera* camera = original->AddComponent<Camera>();
  VirtualCamera* virtualCamera = original->AddComponent<VirtualCamera>();
  std::string error;
  // Overwrite puts the numbers into the fields by name, without the range checks of the setters,
  // so 500 and -2 are still there when the object is cloned.
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_fieldOfView": 500, "m_nearClipPlane": -2})"), *camera, ResourceReferences(),
                                    &error))
      << error;
  ASSERT_TRUE(JsonReader::Overwrite(std::string(R"({"m_lens": {"fieldOfView": 0}})"), *virtualCamera, ResourceReferences(), &error))
      << error;

  // Starts after the overwrites, so the count below covers only the cloning.
  LogCapture log;
  SceneObject* copy = ObjectCloner::Instantiate(*original);
  // Too large a value is clamped, 500 to 179. Values that are zero or negative fall back to a
  // default instead: -2 becomes 0.3 for the near plane, and 0 becomes 60 for the virtual camera's
  // field of view.
  EXPECT_EQ(copy->GetComponent<Camera>()->FieldOfView(), 179.0f);
  EXPECT_EQ(copy->GetComponent<Camera>()->NearClipPlane(), 0.3f);
  EXPECT_EQ(copy->GetComponent<VirtualCamera>()->Lens().fieldOfView, 60.0f);
  // One warning for each of the three repaired values.
  EXPECT_EQ(log.Count(LogType::Warning), 3);
}

}  // namespace
