#pragma once
// A rendering camera with its brain and the camera manager, and managed virtual cameras placed in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/CameraManager/CameraManager.h"
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "VelkorTools/CameraManager/RegisterTypes.h"
#include "VelkorTools/CameraManager/Transition.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace camera_test {

using namespace engine;
using VelkorTools::CameraManager::CameraManager;
using VelkorTools::CameraManager::ManagedCamera;
using VelkorTools::CameraManager::Transition;

class CameraFixture : public ::testing::Test {
 protected:
  CameraFixture() {
    CameraManager::ResetStaticStateForTests();
    VelkorTools::CameraManager::RegisterTypes();
    SceneObject* rendering = SceneObject::Create("Main Camera");
    camera = rendering->AddComponent<Camera>();
    brain = rendering->AddComponent<CameraBrain>();
    manager = rendering->AddComponent<CameraManager>();
    defaultTransition = Transition::Create(0.5f, CameraBlendStyle::Linear);
    manager->SetDefaultTransition(defaultTransition);
  }

  // A virtual camera with a managed camera on the same object.
  ManagedCamera* MakeCamera(const std::string& name, const Vector3& position = Vector3::Zero()) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<VirtualCamera>();
    return object->AddComponent<ManagedCamera>();
  }

  static int PriorityOf(const ManagedCamera* camera) { return camera->TolvaneVirtualCameraBase()->Priority(); }

  // A callback that records the frame it ran in under a name.
  std::function<void()> Record(const std::string& name) {
    return [this, name] { calls.push_back(name + "@" + std::to_string(Time::FrameCount())); };
  }

  Engine engine;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  CameraManager* manager = nullptr;
  Transition* defaultTransition = nullptr;
  std::vector<std::string> calls;
};

}  // namespace camera_test
