// The camera demo's buttons over three managed cameras, and the same buttons when what they look up is
// missing: nothing switches, nothing shakes.
#include "../CameraFixture.h"

#include "VelkorTools/CameraManager/Examples/CameraManagerExampleUI.h"
#include "VelkorTools/CameraManager/Shake.h"
#include "engine/core/Log.h"

namespace camera_test {
namespace {

using VelkorTools::CameraManager::CameraManagerExampleUI;
using VelkorTools::CameraManager::Shake;

class CameraExampleFixture : public CameraFixture {
 protected:
  // A managed camera that may take over at its wake.
  ManagedCamera* MakeCamera(const std::string& name, const Vector3& position, bool currentAtAwake = false) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    object->GetTransform().SetPosition(position);
    object->AddComponent<VirtualCamera>();
    ManagedCamera* managed = object->AddComponent<ManagedCamera>();
    managed->SetSetCurrentAtAwake(currentAtAwake);
    object->SetActive(true);
    return managed;
  }

  CameraExampleFixture() {
    front = MakeCamera("Front", Vector3(0, 2, -10), true);
    side = MakeCamera("Side", Vector3(-10, 2, 0));
    sphere = MakeCamera("Sphere", Vector3(3, 2, -4));
    ui = SceneObject::Create("UI")->AddComponent<CameraManagerExampleUI>();
    ui->managedCamera = side;
    ui->transitionOverride = Transition::Create(2.0f, CameraBlendStyle::Linear);
    ui->shake = Shake::Create(Shake::SmoothTypes::EaseInOut, Shake::NoiseTypes::Perlin, Vector3(0.3f, 0.3f, 0),
                              Vector3(1, 1, 1), 10.0f, 0.8f);
    engine.Step();
  }

  ManagedCamera *front = nullptr, *side = nullptr, *sphere = nullptr;
  CameraManagerExampleUI* ui = nullptr;
};

TEST_F(CameraExampleFixture, EachButtonSwitchesToItsCameraOrShakes) {
  ASSERT_EQ(manager->CurrentManagedCamera(), front);
  struct Case {
    const char* name;
    void (CameraManagerExampleUI::*button)();
    ManagedCamera* expected;
    float blendSeconds;  // of the blend the switch starts
  };
  const Case cases[] = {
      {"the demo's own camera, by its default transition", &CameraManagerExampleUI::ButtonTransitionManagerCamera, side, 0.5f},
      {"registry index 1, with the override", &CameraManagerExampleUI::ButtonTransitionByIndex, side, 2.0f},
      {"the camera named Sphere, at speed 5", &CameraManagerExampleUI::ButtonTransitionById, sphere, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->Transition(front, 0.0f);  // back to the start, cut
    engine.RunFrames(2);
    (ui->*c.button)();
    EXPECT_EQ(manager->CurrentManagedCamera(), c.expected);
    engine.Step();
    if (c.blendSeconds > 0.0f) {
      ASSERT_NE(brain->ActiveBlend(), nullptr);
      EXPECT_NEAR(brain->ActiveBlend()->duration, c.blendSeconds, 1e-4f);
    }
  }
  // Distance from front to sphere over speed 5: a blend of a little over a second.
  ASSERT_NE(brain->ActiveBlend(), nullptr);
  const float bySpeed = Vector3::Distance(Vector3(0, 2, -10), Vector3(3, 2, -4)) / 5.0f;
  EXPECT_NEAR(brain->ActiveBlend()->duration, bySpeed, 0.05f);

  ui->ButtonSkipTransition();
  engine.RunFrames(8);  // 0.1 s and a frame
  EXPECT_FALSE(brain->IsBlending());

  EXPECT_TRUE(CameraManager::Shakes().empty());
  ui->ButtonShake();
  EXPECT_EQ(CameraManager::Shakes().size(), 1u);
}

TEST_F(CameraFixture, ButtonsWhoseLookupFindsNothingDoNothingMore) {
  SceneObject* object = SceneObject::Create("Only");
  object->SetActive(false);
  object->AddComponent<VirtualCamera>();
  ManagedCamera* only = object->AddComponent<ManagedCamera>();
  only->SetSetCurrentAtAwake(true);
  object->SetActive(true);
  CameraManagerExampleUI* ui = SceneObject::Create("UI")->AddComponent<CameraManagerExampleUI>();
  engine.Step();
  ASSERT_EQ(manager->CurrentManagedCamera(), only);
  engine::LogCapture capture;
  ui->ButtonTransitionManagerCamera();  // no camera set
  ui->ButtonTransitionByIndex();        // one camera: no index 1
  ui->ButtonTransitionById();           // no camera named Sphere
  ui->ButtonShake();                    // no shake set
  engine.RunFrames(3);
  EXPECT_EQ(manager->CurrentManagedCamera(), only);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(CameraManager::Shakes().empty());
  EXPECT_FALSE(capture.ContainsText("cutting"));  // no switch to a missing camera was attempted
  EXPECT_EQ(capture.Count(engine::LogType::Error), 2);  // the two lookups say what they missed
}

}  // namespace
}  // namespace camera_test
