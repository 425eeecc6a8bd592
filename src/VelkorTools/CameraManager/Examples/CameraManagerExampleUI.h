#pragma once
// The camera demo screen's buttons: switch to a camera by its own transition, by registry index with an
// override, by name at a speed; cut the running blend short; play a shake. A button whose camera or
// manager can't be found does nothing (the lookup has logged why).
#include "VelkorTools/CameraManager/ManagedCamera.h"
#include "VelkorTools/CameraManager/Shake.h"
#include "VelkorTools/CameraManager/Transition.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::CameraManager {

class CameraManagerExampleUI : public engine::Component {
 public:
  static constexpr int c_indexedCamera = 1;
  static constexpr const char* c_namedCamera = "Sphere";
  static constexpr float c_namedCameraSpeed = 5.0f;
  static constexpr float c_skippedDuration = 0.1f;

  static void Describe(engine::TypeBuilder<CameraManagerExampleUI>& type);

  void ButtonTransitionManagerCamera();
  void ButtonTransitionByIndex();
  void ButtonTransitionById();
  void ButtonSkipTransition();
  void ButtonShake();

  engine::Ref<ManagedCamera> managedCamera;
  engine::Ref<Transition> transitionOverride;
  engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  engine::Ref<Shake> shake;
};

}  // namespace VelkorTools::CameraManager
