/*
 * Turns button presses on a demo screen into camera switches, blend retiming and shakes, through
 * handlers registered by name for reflection. One switch goes through the referenced camera, which
 * finds the manager itself; the others ask the manager for a camera first and pass it straight
 * back. Each handler checks its pointers on every press and keeps no state between presses.
 */
#include "VelkorTools/CameraManager/Examples/CameraManagerExampleUI.h"

#include "VelkorTools/CameraManager/CameraManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::CameraManager {

void CameraManagerExampleUI::Describe(engine::TypeBuilder<CameraManagerExampleUI>& type) {
  using C = CameraManagerExampleUI;
  type.Name("VelkorTools.CameraManager.CameraManagerExampleUI");
  type.Field("managedCamera", &C::managedCamera);
  type.Field("transitionOverride", &C::transitionOverride);
  type.Field("AnimationCurve", &C::AnimationCurve);
  type.Field("shake", &C::shake);
  type.Method("ButtonTransitionManagerCamera", &C::ButtonTransitionManagerCamera);
  type.Method("ButtonTransitionByIndex", &C::ButtonTransitionByIndex);
  type.Method("ButtonTransitionById", &C::ButtonTransitionById);
  type.Method("ButtonSkipTransition", &C::ButtonSkipTransition);
  type.Method("ButtonShake", &C::ButtonShake);
}

void CameraManagerExampleUI::ButtonTransitionManagerCamera() {
  if (ManagedCamera* camera = managedCamera.Get()) camera->Transition();
}

void CameraManagerExampleUI::ButtonTransitionByIndex() {
  CameraManager* manager = CameraManager::Instance();
  if (!manager) return;
  // Index 1 is the second place in the registry, so the camera reached depends on wake order.
  if (ManagedCamera* camera = manager->GetManagedCamera(c_indexedCamera)) manager->Transition(camera, transitionOverride.Get());
}

void CameraManagerExampleUI::ButtonTransitionById() {
  CameraManager* manager = CameraManager::Instance();
  if (!manager) return;
  // At speed 5, a camera 10 units away gives a blend of 10 / 5 = 2 seconds.
  if (ManagedCamera* camera = manager->GetManagedCamera(c_namedCamera)) manager->TransitionBySpeed(camera, c_namedCameraSpeed);
}

void CameraManagerExampleUI::ButtonSkipTransition() {
  if (CameraManager* manager = CameraManager::Instance()) {
    // The new duration is 0.1 seconds rather than zero.
    manager->UpdateCurrentTransitionDuration(c_skippedDuration, Transition::UpdateDurationTypes::Both);
  }
}

void CameraManagerExampleUI::ButtonShake() {
  if (const Shake* asset = shake.Get()) asset->Play();
}

}  // namespace VelkorTools::CameraManager
